// The touch source of the level: follows one finger, the first to go down while none was
// followed, and raises the scene's three touch events (InputContext), one per frame at most: a
// finger went down (touchDown), it moved (touching), it went up (touchUp). When the followed
// finger lifts while another is still down (not on an interface control), that one carries on
// as the touch, as the on-screen stick does: touchDown is raised again where it is, so the
// listeners measure from there, and no touchUp. A cancelled touch with none to carry on raises
// nothing. A level scene holds one TouchSystem, so each event comes once per frame.
#pragma once

#include <optional>

#include "game/input/input_context.h"
#include "platform/engine/behaviour.h"
#include "platform/input/touch.h"
#include "platform/math/vector3.h"

namespace stackway {

class TouchSystem final : public sw::Behaviour {
 public:
  // Screen position of the followed finger now, in pixels from the lower-left, z = 0;
  // (0, 0, 0) while no finger is followed.
  [[nodiscard]] sw::Vector3 TouchPosition() const;
  // How far the touch moved since the previous frame that had a touch.
  [[nodiscard]] sw::Vector3 DistanceBetweenTwoFrame() const { return distancePosTwoFrame; }
  // How far the touch has moved from where it began (or was carried on by another finger).
  [[nodiscard]] sw::Vector3 DistanceBetweenFirstTouchAndActive() const {
    return distancePosFirstActive;
  }

  void OnCreate() override;
  void OnFrame() override { MobileControl(); }
  void MobileControl();
  // The desktop has no path of its own: the mouse arrives as touch 0.
  void DesktopControl() {}

 private:
  [[nodiscard]] const sw::Touch* Followed() const;
  // The first finger still down but `lifted`, not on a control: the one that carries on.
  [[nodiscard]] static const sw::Touch* Remaining(const sw::Touch& lifted);
  void Begin(const sw::Touch& finger);
  void Move();
  void Lift(const sw::Touch& lifted);

  InputContext* context_ = nullptr;  // the scene's, whose events this raises
  std::optional<int> fingerId_;      // the followed finger
  sw::Vector3 distancePosTwoFrame;
  sw::Vector3 distancePosFirstActive;
  sw::Vector3 firstPos;    // touch position of the current frame
  sw::Vector3 secondPos;   // touch position of the previous frame that had a touch
  sw::Vector3 firstClick;  // where the current touch began
};

}  // namespace stackway
