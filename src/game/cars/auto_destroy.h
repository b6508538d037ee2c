// The aura of a power a car holds: grants the power, blinks for its last seconds, then takes the
// power away again and disappears. A power lasts `time` + 0.8 seconds of game time.
#pragma once

#include "game/level/power_object.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"

namespace stackway {

class BaseCar;
class LevelContext;

class AutoDestroy final : public sw::Behaviour {
 public:
  // Gives `car` the power `kind`; `particle` is this aura. A power the car held before ends at
  // once, aura and all.
  void SetTarget(BaseCar* car, PowerType kind, sw::GameObject* particle);

  void OnStart() override;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("time", &AutoDestroy::time);
  }

 private:
  sw::Routine Destroying();
  void Blink(float alpha);
  void EndPower();

  float time = 10;                 // seconds of the power, blinking excluded
  LevelContext* level_ = nullptr;  // the scene's: which powers are out
  sw::Ref<BaseCar> car;
  PowerType kind = PowerType::Destroy;
};

}  // namespace stackway
