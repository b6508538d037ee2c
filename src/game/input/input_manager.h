// A virtual analogue stick from a drag: where the finger (or, off the phone, the left mouse
// button) goes down becomes the centre, and the finger's offset from it, scaled to the screen
// height and capped at dirMax, is the direction. With nothing tracked, the keyboard's axes give
// the direction. Touches that begin on an interface control are not tracked.
//
// With the defaults a drag of 5.625 % of the screen height gives a direction of length 1, and
// the cap of 4 is reached at 22.5 %, whatever the resolution.
#pragma once

#include <cstdint>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/math/vector2.h"

namespace stackway {

class InputManager final : public sw::Behaviour {
 public:
  sw::Vector2 dir;           // never longer than dirMax
  sw::Vector2 deltaDir;      // change of dir since the last frame while tracking, else (0, 0)
  bool isTouchDown = false;  // tracking began this frame
  bool isTouchUp = false;    // tracking ended this frame
  bool isTouching = false;
  float dirMax = 4;
  float screenMult = 10;  // sensitivity

  void OnCreate() override;
  void OnFrame() override;

  // The tracked finger's position (the mouse position off the phone).
  sw::Vector2 GetTouchPos() const { return GetTouchPos(touchId); }
  // With touch input, whether that finger is on an interface control; else whether the mouse is.
  bool IsPointerOverUIObject(int fingerId) const;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("dirMax", &InputManager::dirMax);
    t.Field("screenMult", &InputManager::screenMult);
  }

 private:
  static constexpr std::int32_t NO_TOUCH = -1;

  // The first current touch with that finger id, or the centre when it has none (a still stick).
  sw::Vector2 GetTouchPos(int fingerId) const;
  void TrackTouches();
  void TrackMouse();
  void UpdateDirection();

  sw::Vector2 dirOld;
  std::int32_t touchId = NO_TOUCH;  // 0 for the mouse
  sw::Vector2 joystickCenterPos;
  bool touchControls = false;  // running on a phone
};

}  // namespace stackway
