/*
 * Keeps at most one power kind at a time, replacing it on Take.
 */
#include "game/cars/held_power.h"

namespace stackway {

void HeldPower::Take(PowerType kind, sw::GameObject* aura) {
  if (kind_) {
    kind_.reset();
    if (aura_) sw::Destroy(aura_.get());
    aura_ = nullptr;
  }
  aura_ = aura;
  kind_ = kind;
}

void HeldPower::End(PowerType kind) {
  if (Holds(kind)) kind_.reset();
}

void HeldPower::Flag(PowerType kind, bool held) {
  if (held) {
    kind_ = kind;
  } else {
    // Through End, so a false flag for one kind leaves the other held.
    End(kind);
  }
}

}  // namespace stackway
