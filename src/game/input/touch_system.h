// The touch source of the level: follows touch 0, the first touch in the platform's list, and
// raises the scene's three touch events (InputContext), one per frame at most: a finger went down
// (touchDown), it moved (touching), it went up (touchUp). A cancelled touch raises nothing. A
// level scene holds one TouchSystem, so each event comes once per frame.
#pragma once

#include "game/input/input_context.h"
#include "platform/engine/behaviour.h"
#include "platform/math/vector3.h"

namespace stackway {

class TouchSystem final : public sw::Behaviour {
 public:
  // Screen position of touch 0 now, in pixels from the lower-left, z = 0; (0, 0, 0) while no
  // finger is on the screen.
  static sw::Vector3 TouchPosition();
  // How far the touch moved since the previous frame that had a touch.
  [[nodiscard]] sw::Vector3 DistanceBetweenTwoFrame() const { return distancePosTwoFrame; }
  // How far the touch has moved from where it began.
  [[nodiscard]] sw::Vector3 DistanceBetweenFirstTouchAndActive() const {
    return distancePosFirstActive;
  }

  void OnCreate() override;
  void OnFrame() override { MobileControl(); }
  void MobileControl();
  // The desktop has no path of its own: the mouse arrives as touch 0.
  void DesktopControl() {}

 private:
  InputContext* context_ = nullptr;  // the scene's, whose events this raises
  sw::Vector3 distancePosTwoFrame;
  sw::Vector3 distancePosFirstActive;
  sw::Vector3 firstPos;    // touch position of the current frame
  sw::Vector3 secondPos;   // touch position of the previous frame that had a touch
  sw::Vector3 firstClick;  // where the current touch began
};

}  // namespace stackway
