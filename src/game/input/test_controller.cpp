/*
 * Steers a physics body towards a goal point moved by the stick. OnStart fetches the body and the
 * scene's input context; each physics step then reads the stick, moves the goal and sets the
 * velocity.
 */
#include "game/input/test_controller.h"

#include <algorithm>

#include "game/input/input_context.h"
#include "game/input/input_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace stackway {

void TestController::OnStart() {
  rb = GetComponent<sw::PhysicsBody>();
  input_ = &sw::SceneService<InputContext>();
}

void TestController::OnPhysicsStep() {
  if (!rb) return;
  // Without a stick the goal stays where it is.
  const InputManager* stick = input_ ? input_->input.get() : nullptr;
  const sw::Vector2 step = stick ? stick->deltaDir : sw::Vector2::zero();
  // With goalX 14 and a step of 3 the goal stops at 15; a body at x 12 then gets velocity.x 18.
  goalX = std::clamp(goalX + step.x, -15.0f, 15.0f);
  goalZ = std::clamp(goalZ + step.y, -15.0f, 15.0f);

  const sw::Vector3 at = rb->position();
  deltaX = goalX - at.x;
  deltaZ = goalZ - at.z;
  if (deltaX != 0 || deltaZ != 0) {
    velocity.x = deltaX * 6;
    velocity.z = deltaZ * 6;
  }
  rb->velocity(velocity);
}

}  // namespace stackway
