#include "game/input/touch_system.h"

#include "platform/engine/engine.h"
#include "platform/input/input.h"

namespace stackway {

sw::Vector3 TouchSystem::TouchPosition() {
  if (sw::Input::touchCount() == 0) return sw::Vector3::zero();
  return static_cast<sw::Vector3>(sw::Input::GetTouch(0).position);
}

void TouchSystem::OnCreate() {
  context_ = &sw::SceneService<InputContext>();
}

void TouchSystem::MobileControl() {
  if (sw::Input::touchCount() == 0) return;
  switch (sw::Input::GetTouch(0).phase) {
    case sw::TouchPhase::Began:
      firstPos = secondPos = firstClick = TouchPosition();
      context_->touchDown.Raise();
      break;
    case sw::TouchPhase::Ended:
      context_->touchUp.Raise();
      break;
    case sw::TouchPhase::Moved:
      // Set before raising, so the handlers already read the new distances.
      firstPos = TouchPosition();
      distancePosTwoFrame = firstPos - secondPos;
      distancePosFirstActive = firstPos - firstClick;
      context_->touching.Raise();
      break;
    case sw::TouchPhase::Stationary:
    case sw::TouchPhase::Canceled:
      break;
  }
  secondPos = firstPos;
}

}  // namespace stackway
