// The cars' side of LevelCars: the rivals' seats, the player's last bridge, the pickups' powers
// and the rivals' colour counter. The runtime (and the car tests) install it in the engine.
#pragma once

#include "game/level/level_cars.h"

namespace stackway {

class CarsForLevel final : public LevelCars {
 public:
  [[nodiscard]] int RivalPlatform(const Enemy& rival) const override;
  [[nodiscard]] int RivalBridge(const Enemy& rival) const override;
  void SetRivalBridge(Enemy& rival, int bridge) override;
  [[nodiscard]] int PlayerLastBridge() const override;
  void GivePower(sw::GameObject& aura, sw::Transform& car, PowerType kind) override;
  void LevelStarting() override;
};

}  // namespace stackway
