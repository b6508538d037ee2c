// Marks a multiplier object of the finish zone. The zone itself is recognised by the tag
// "FinishX" of what the thrown car touches, and the multiplier by the object's name ("5x").
// Its number signs (the children of its child 0) wait hidden until the player's finish run
// begins; from then on each punches in as it comes into the main camera's view: it grows from
// almost nothing past its size and settles at it.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/math/vector3.h"

namespace stackway {

class FinishX final : public sw::Behaviour {
 public:
  static constexpr float kPunchStart = 0.02f;  // of the rest scale; never 0, a degenerate matrix
  static constexpr float kPunchSeconds = 0.35f;

  void OnCreate() override;
  void OnFrame() override;
  // The run has begun: the signs punch in as the camera comes to see them (all at once in a
  // scene without a camera). Later calls change nothing.
  void Arm();

 private:
  sw::Transform* Signs() const;
  // Whether the main camera sees `sign`'s middle; true without a main camera.
  static bool InView(const sw::Transform& sign);
  void PunchIn(sw::Transform& sign, sw::Vector3 rest);

  std::vector<sw::Vector3> restScales_;  // of each sign, in child order
  std::vector<bool> shown_;              // each sign has punched in
  bool armed_ = false;
};

}  // namespace stackway
