// Marks a multiplier object of the finish zone. The zone itself is recognised by the tag
// "FinishX" of what the thrown car touches, and the multiplier by the object's name ("5x").
// Its number signs (the children of its child 0) wait hidden until the player's finish run
// begins, then punch in: each grows from almost nothing past its size and settles at it.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/math/vector3.h"

namespace stackway {

class FinishX final : public sw::Behaviour {
 public:
  static constexpr float kPunchStart = 0.02f;  // of the rest scale; never 0, a degenerate matrix

  void OnCreate() override;
  // Shows the signs and grows them to their rest scale over `seconds`.
  void PunchIn(float seconds);

 private:
  sw::Transform* Signs() const;
  std::vector<sw::Vector3> restScales_;  // of each sign, in child order
};

}  // namespace stackway
