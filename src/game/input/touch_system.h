// The touch source of the level: follows touch 0, the first touch in the platform's list, and
// raises three class-wide events, one per frame at most: a finger went down (TouchDowned), it
// moved (Touching), it went up (TouchUpped). A cancelled touch raises nothing. The events and the
// two movement vectors are class-wide and live for the whole run; a level scene holds one
// TouchSystem, so each event comes once per frame.
#pragma once

#include "game/input/touch_system_handler.h"
#include "platform/engine/behaviour.h"
#include "platform/math/vector3.h"

namespace stackway {

class TouchSystem final : public sw::Behaviour {
 public:
  static inline TouchSystemEvent TouchDowned;
  static inline TouchSystemEvent Touching;
  static inline TouchSystemEvent TouchUpped;

  // Screen position of touch 0 now, in pixels from the lower-left, z = 0; (0, 0, 0) while no
  // finger is on the screen.
  static sw::Vector3 TouchPosition();
  // How far the touch moved since the previous frame that had a touch.
  static sw::Vector3 DistanceBetweenTwoFrame() { return distancePosTwoFrame; }
  // How far the touch has moved from where it began.
  static sw::Vector3 DistanceBetweenFirstTouchAndActive() { return distancePosFirstActive; }
  // Both distances back to zero, as before the first touch.
  static void ResetDistances() { distancePosTwoFrame = distancePosFirstActive = {}; }

  void OnFrame() override { MobileControl(); }
  void MobileControl();
  // The desktop has no path of its own: the mouse arrives as touch 0.
  void DesktopControl() {}

 private:
  static inline sw::Vector3 distancePosTwoFrame;
  static inline sw::Vector3 distancePosFirstActive;

  sw::Vector3 firstPos;    // touch position of the current frame
  sw::Vector3 secondPos;   // touch position of the previous frame that had a touch
  sw::Vector3 firstClick;  // where the current touch began
};

}  // namespace stackway
