// What the level world asks of the cars, which live in the cars room stacked on top of this one:
// that room implements it and the runtime installs it in the engine, so the level room never
// depends on the cars. With none installed (the level's own tests) the level sees no car
// behaviour.
#pragma once

#include <cstdint>

#include "platform/engine/engine.h"

namespace sw {
class GameObject;
class Transform;
}  // namespace sw

namespace stackway {

class Enemy;
enum class PowerType : std::int32_t;

class LevelCars : public sw::System {
 public:
  // The current engine's, or nullptr.
  [[nodiscard]] static LevelCars* Find() {
    return sw::Engine::exists() ? sw::Engine::current().FindSystem<LevelCars>() : nullptr;
  }

  // A rival's current platform index and chosen bridge id, for re-seating rivals on bridges.
  [[nodiscard]] virtual int RivalPlatform(const Enemy& rival) const = 0;
  [[nodiscard]] virtual int RivalBridge(const Enemy& rival) const = 0;
  virtual void SetRivalBridge(Enemy& rival, int bridge) = 0;
  // The bridge the player's car entered last, or -1 without a player's car.
  [[nodiscard]] virtual int PlayerLastBridge() const = 0;
  // Gives the power `kind` of a pickup to the car: `aura` is the effect cloned onto `car`.
  virtual void GivePower(sw::GameObject& aura, sw::Transform& car, PowerType kind) = 0;
  // A level is starting (its cars are placed).
  virtual void LevelStarting() = 0;
};

}  // namespace stackway
