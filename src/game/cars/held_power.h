// The power a car holds: none, or one kind at a time (Destroy: a bump costs the other car its
// stack, and stones do nothing; NonDestroy: the stack stays whatever hits the car, and stones let
// it through), with the aura that shows it.
#pragma once

#include <optional>

#include "game/level/power_object.h"
#include "platform/engine/game_object.h"

namespace stackway {

class HeldPower {
 public:
  [[nodiscard]] bool Holds(PowerType kind) const { return kind_ == kind; }
  [[nodiscard]] sw::GameObject* Aura() const { return aura_.get(); }

  // Takes `kind`, shown by `aura`: a power held before ends now, its aura destroyed with it.
  void Take(PowerType kind, sw::GameObject* aura);
  // `kind` runs out; a power of another kind, taken since, stays.
  void End(PowerType kind);

  // The data keeps one flag per kind.
  template <class Info>
  static void Describe(Info& t) {
    t.Field(
        "hasDestroyingPower", [](const HeldPower& p) { return p.Holds(PowerType::Destroy); },
        [](HeldPower& p, bool held) { p.Flag(PowerType::Destroy, held); });
    t.Field(
        "hasNoDestroyingPower", [](const HeldPower& p) { return p.Holds(PowerType::NonDestroy); },
        [](HeldPower& p, bool held) { p.Flag(PowerType::NonDestroy, held); });
    t.Field("lastPowerObject", &HeldPower::aura_);
  }

 private:
  void Flag(PowerType kind, bool held);

  std::optional<PowerType> kind_;
  sw::Ref<sw::GameObject> aura_;
};

}  // namespace stackway
