// A test driving controller: every physics step it moves a goal point in the x-z plane by the
// stick's change (InputManager's deltaDir), within -15..15, and drives its body straight at the
// goal, six times the offset per second, with no vertical speed.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/math/vector3.h"
#include "platform/physics/physics_body.h"

namespace stackway {

struct InputContext;

class TestController final : public sw::Behaviour {
 public:
  sw::Ref<sw::PhysicsBody> rb;  // taken when the component starts
  float goalX = 0;
  float goalZ = 0;
  float deltaX = 0;
  float deltaZ = 0;
  sw::Vector3 velocity;
  // Kept for the scenes that set them; the motion does not use them.
  float maxSpeed = 200;
  float acceleration = 4;
  float currentSpeed = 0;
  float horizontalSpeed = 0;

  void OnStart() override;
  void OnPhysicsStep() override;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("goalX", &TestController::goalX);
    t.Field("goalZ", &TestController::goalZ);
    t.Field("deltaX", &TestController::deltaX);
    t.Field("deltaZ", &TestController::deltaZ);
    t.Field("velocity", &TestController::velocity);
    t.Field("maxSpeed", &TestController::maxSpeed);
    t.Field("accelerity", &TestController::acceleration);
    t.Field("curretSpeed", &TestController::currentSpeed);
    t.Field("horizontalSpeed", &TestController::horizontalSpeed);
  }

 private:
  InputContext* input_ = nullptr;  // the scene's, for its stick
};

}  // namespace stackway
