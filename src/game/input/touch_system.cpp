/*
 * Follows one finger through the engine's touch list and turns its phases into the scene's touch
 * events. MobileControl runs every frame: with no finger followed it takes one that has just
 * begun, otherwise it hands the followed finger's phase to Move or Lift. Begin and Move store
 * their positions before raising, so listeners can read them.
 */
#include "game/input/touch_system.h"

#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/pointer_over_control.h"

namespace stackway {
namespace {

bool Lifted(sw::TouchPhase phase) {
  return phase == sw::TouchPhase::Ended || phase == sw::TouchPhase::Canceled;
}

}  // namespace

sw::Vector3 TouchSystem::TouchPosition() const {
  const sw::Touch* followed = Followed();
  return followed ? static_cast<sw::Vector3>(followed->position) : sw::Vector3::zero();
}

void TouchSystem::OnCreate() {
  context_ = &sw::SceneService<InputContext>();
  context_->touch = this;
}

const sw::Touch* TouchSystem::Followed() const {
  if (!fingerId_) return nullptr;
  for (const sw::Touch& t : sw::Input::touches())
    if (t.fingerId == *fingerId_) return &t;
  return nullptr;
}

const sw::Touch* TouchSystem::Remaining(const sw::Touch& lifted) {
  for (const sw::Touch& t : sw::Input::touches())
    if (t.fingerId != lifted.fingerId && !Lifted(t.phase) &&
        !sw::PointerOverControl::IsOver(t.position))
      return &t;
  return nullptr;
}

void TouchSystem::MobileControl() {
  const sw::Touch* followed = Followed();
  if (!followed) {
    // Reached too when the followed id has left the touch list; dropping it lets a new finger be
    // taken.
    fingerId_.reset();
    for (const sw::Touch& t : sw::Input::touches()) {
      if (t.phase != sw::TouchPhase::Began) continue;
      Begin(t);
      break;
    }
    return;
  }
  switch (followed->phase) {
    case sw::TouchPhase::Moved:
      Move();
      break;
    case sw::TouchPhase::Ended:
    case sw::TouchPhase::Canceled:
      Lift(*followed);
      break;
    case sw::TouchPhase::Began:
    case sw::TouchPhase::Stationary:
      break;
  }
  secondPos = firstPos;
}

void TouchSystem::Begin(const sw::Touch& finger) {
  // Set first, because TouchPosition finds the finger by this id.
  fingerId_ = finger.fingerId;
  firstPos = secondPos = firstClick = TouchPosition();
  context_->touchDown.Raise();
}

void TouchSystem::Move() {
  // Set before raising, so the handlers already read the new distances.
  firstPos = TouchPosition();
  // For x positions 100, 130 and 150 in successive frames, this gives 30 then 20, and the distance
  // from the start 30 then 50.
  distancePosTwoFrame = firstPos - secondPos;
  distancePosFirstActive = firstPos - firstClick;
  context_->touching.Raise();
}

void TouchSystem::Lift(const sw::Touch& lifted) {
  if (const sw::Touch* next = Remaining(lifted)) {
    Begin(*next);
    return;
  }
  // Raised before the id is cleared, so listeners can still read where the finger lifted.
  if (lifted.phase == sw::TouchPhase::Ended) context_->touchUp.Raise();
  fingerId_.reset();
}

}  // namespace stackway
