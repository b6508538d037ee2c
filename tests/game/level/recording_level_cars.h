// A LevelCars standing in for the cars room in the level's tests: it records what the level
// asks of the cars and answers as if there were no rivals and no player's car.
#pragma once

#include <vector>

#include "game/level/level_cars.h"
#include "game/level/power_object.h"

namespace stackway::test {

class RecordingLevelCars final : public LevelCars {
 public:
  struct Power {
    sw::GameObject* aura;
    sw::Transform* car;
    PowerType kind;
  };
  std::vector<Power> powers;
  int levelStarts = 0;

  [[nodiscard]] int RivalPlatform(const Enemy&) const override { return -1; }
  [[nodiscard]] int RivalBridge(const Enemy&) const override { return -1; }
  void SetRivalBridge(Enemy&, int) override {}
  [[nodiscard]] int PlayerLastBridge() const override { return -1; }
  void GivePower(sw::GameObject& aura, sw::Transform& car, PowerType kind) override {
    powers.push_back({&aura, &car, kind});
  }
  void LevelStarting() override { ++levelStarts; }
};

}  // namespace stackway::test
