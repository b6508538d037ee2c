/*
 * Turns touches, the mouse or the keyboard axes into a stick direction, once per frame. OnFrame
 * first lets one tracker update touchId and the centre, then UpdateDirection computes dir from
 * them, and last the down, up and held flags are derived by comparing the id before and after.
 * Readers therefore see flags and direction of the same frame.
 */
#include "game/input/input_manager.h"

#include "game/input/input_context.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/sdk/application.h"
#include "platform/ui/pointer_over_control.h"

namespace stackway {

void InputManager::OnCreate() {
  sw::SceneService<InputContext>().input = this;
  touchId = NO_TOUCH;
  const sw::RuntimePlatform platform = sw::Application::platform();
  touchControls =
      platform == sw::RuntimePlatform::Android || platform == sw::RuntimePlatform::IPhone;
}

void InputManager::OnFrame() {
  // Both old values are taken before tracking changes anything: dir for deltaDir, the id for
  // telling a start or an end.
  dirOld = dir;
  const std::int32_t oldId = touchId;
  if (touchControls)
    TrackTouches();
  else
    TrackMouse();
  UpdateDirection();

  if (oldId == NO_TOUCH) {
    isTouchDown = touchId != NO_TOUCH;
    isTouchUp = false;
  } else {
    isTouchDown = false;
    isTouchUp = touchId == NO_TOUCH;
  }
  isTouching = touchId != NO_TOUCH;
}

void InputManager::TrackTouches() {
  for (const sw::Touch& t : sw::Input::touches()) {
    switch (t.phase) {
      case sw::TouchPhase::Began:
        // A second finger is ignored while one is tracked, so the centre stays put during a drag.
        if (touchId == NO_TOUCH && !IsPointerOverUIObject(t.fingerId)) {
          touchId = t.fingerId;
          joystickCenterPos = t.position;
        }
        break;
      case sw::TouchPhase::Ended:
      case sw::TouchPhase::Canceled:
        // Any finger that lifts ends the tracking, not only the tracked one.
        touchId = NO_TOUCH;
        break;
      case sw::TouchPhase::Moved:
      case sw::TouchPhase::Stationary:
        break;
    }
  }
}

void InputManager::TrackMouse() {
  if (sw::Input::GetMouseButtonDown(sw::MouseButton::Left) && !IsPointerOverUIObject(0)) {
    touchId = 0;
    joystickCenterPos = sw::Vector2(sw::Input::mousePosition());
  }
  // Tested after the press, so a click that begins and ends within one frame leaves nothing
  // tracked.
  if (sw::Input::GetMouseButtonUp(sw::MouseButton::Left)) touchId = NO_TOUCH;
}

void InputManager::UpdateDirection() {
  if (touchId != NO_TOUCH) {
    const sw::Vector2 p = GetTouchPos(touchId);
    // On a screen 1920 high the divisor is 1080, so with screenMult 10 a drag of 108 pixels gives
    // length 1 and one of 432 gives 4.
    dir = (p - joystickCenterPos) * screenMult / (float(sw::Screen::height()) * 9 * 0.0625f);
    const float length = dir.magnitude();
    if (length > dirMax) dir = dir * (dirMax / length);
    deltaDir = dir - dirOld;
    return;
  }
  dir = sw::Vector2::zero();
  const float horizontal = sw::Input::GetAxisRaw("Horizontal");
  const float vertical = sw::Input::GetAxisRaw("Vertical");
  // Normalizing gives a diagonal the same length as a straight push: (1, 1) becomes about (2.83,
  // 2.83) with dirMax 4.
  if (horizontal != 0 || vertical != 0)
    dir = sw::Vector2(horizontal, vertical).normalized() * dirMax;
  deltaDir = sw::Vector2::zero();
}

sw::Vector2 InputManager::GetTouchPos(int fingerId) const {
  if (!touchControls) return sw::Vector2(sw::Input::mousePosition());
  for (const sw::Touch& t : sw::Input::touches())
    if (t.fingerId == fingerId) return t.position;
  return joystickCenterPos;
}

bool InputManager::IsPointerOverUIObject(int fingerId) const {
  if (touchControls) return sw::PointerOverControl::IsFingerOver(fingerId);
  return sw::PointerOverControl::IsMouseOver();
}

}  // namespace stackway
