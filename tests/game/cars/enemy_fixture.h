// Rivals on the car fixtures: RivalProbe is a rival whose own state tests can read and set;
// RivalTest adds rivals (cloned from the RivalCar fixture) and the player's car to a CarTest level.
#pragma once

#include "car_fixture.h"
#include "game/cars/cars_context.h"
#include "game/cars/enemy.h"
#include "game/core/scene_creator.h"
#include "game/level/level_manager.h"
#include "game/progress/progress.h"
#include "platform/engine/engine.h"
#include "platform/engine/reflection.h"

namespace stackway::test {

class RivalProbe : public Enemy {
 public:
  using BaseCar::bridgeId;
  using BaseCar::onPlatformIndex;
  using BaseCar::PickUpBrick;
  using BaseCar::run_;
  using BaseCar::speed_;
  using BaseCar::stack_;
  using Enemy::collectingCarBricks;
  using Enemy::decisionCounter;
  using Enemy::firstControl;
  using Enemy::noRot;
  using Enemy::targetPoint;
  using Enemy::time;
};

class RivalTest : public CarTest {
 protected:
  void SetUp() override {
    CarTest::SetUp();
    sw::RegisterComponent<RivalProbe>("RivalProbe");
    Progress::ColorChoice(0);
  }

  // A rival that starts at the next frame, so a test may set its editor fields first.
  RivalProbe* MakeRival(sw::Vector3 position = {0, 0, -5}) {
    sw::GameObject* car =
        sw::Instantiate(*Template("RivalCar"), position, sw::Quaternion::identity());
    return car->GetComponent<RivalProbe>();
  }
  // The player's car, started, on platform `platform` with `lastBridge` entered last.
  PlayerProbe* MakePlayer(int lastBridge, int platform = 0) {
    sw::GameObject* car =
        sw::Instantiate(*Template("PlayerCar"), {30, 0, 0}, sw::Quaternion::identity());
    engine->Frame();
    auto* player = car->GetComponent<PlayerProbe>();
    player->lastBridge = lastBridge;
    player->onPlatformIndex = platform;
    return player;
  }
  // Runs physics steps until `done` holds; returns the steps taken, or -1 after `limit`.
  template <class Done>
  int StepsUntil(Done done, int limit = 500) {
    for (int i = 1; i <= limit; ++i) {
      Steps(1);
      if (done()) return i;
    }
    return -1;
  }
};

// Distance in the ground plane.
inline float FlatDistance(sw::Vector3 a, sw::Vector3 b) {
  return sw::Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
}

}  // namespace stackway::test
