// A fresh engine on the car fixtures (one physics step per frame) with a small level built in
// code: one or more platforms with a bridge each, the brick templates and materials, and cars
// cloned from the fixture templates. BodyProbe is a car body of either kind without the kinds'
// own behaviour; PlayerProbe is the player's car. Both expose the protected state to tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/cars/base_car.h"
#include "game/cars/car.h"
#include "game/level/platform.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/math/vector3.h"

namespace stackway {
class Bridge;
class LevelManager;
class SoundManager;
}  // namespace stackway

namespace stackway::test {

class BodyProbe : public BaseCar {
 public:
  bool player = false;
  bool drive = false;  // drive in the physics step as the car kinds do
  int forwardDecisions = 0;
  int backwardDecisions = 0;

  void OnPhysicsStep() override {
    if (!drive || !isPlaying) return;
    if (run_.On()) {
      MoveInBridge();
    } else {
      MoveInFree();
    }
  }

  using BaseCar::gameFinished;
  using BaseCar::isPlaying;
  using BaseCar::onPlatformIndex;
  using BaseCar::PickUpBrick;
  using BaseCar::PickUpPower;
  using BaseCar::run_;
  using BaseCar::speed_;
  using BaseCar::stack_;
  using BaseCar::throwSpeed;
  using BaseCar::velocity;

 protected:
  bool IsPlayerCar() const override { return player; }
  void DecideForward() override { ++forwardDecisions; }
  void DecideBackward() override { ++backwardDecisions; }
};

// A second body on the same object, as a catalogue template carries the player's and the
// rival's behaviour side by side.
class TwinProbe : public BodyProbe {};

class PlayerProbe : public Car {
 public:
  using BaseCar::gameFinished;
  using BaseCar::onPlatformIndex;
  using BaseCar::PickUpBrick;
  using BaseCar::run_;
  using BaseCar::speed_;
  using BaseCar::stack_;
  using BaseCar::throwSpeed;
  using Car::firstPos;
};

class CarTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // An object whose components are created only when Create() switches it on, so a test sets
  // their fields first, as the loader does.
  static sw::GameObject* Prepare(const std::string& name, sw::Vector3 position = {});
  static void Create(sw::GameObject* object) { object->SetActive(true); }
  static sw::GameObject* Template(const std::string& name);

  // The level: `platforms` platforms 40 apart along z, each with one bridge of `capacity`
  // tiles starting 15 ahead of it, and the LevelManager that lists them.
  void MakeLevel(int platformCount = 1, int capacity = 10);
  // A platform whose grid holds carCount * perCar cells, at `position`.
  Platform* MakePlatform(sw::Vector3 position, int carCount = 3, int perCar = 4);
  Bridge* MakeBridge(Platform& from, int capacity);

  BodyProbe* MakeBody(sw::Vector3 position = {}, GameColors color = GameColors::Blue);
  // Puts `count` bricks of the car's colour on its stack, as if taken from the field.
  template <class Probe>
  void Stack(Probe& car, int count) {
    for (int i = 0; i < count; ++i)
      car.PickUpBrick(*FieldBrick(car.transform().position(), car.myColor));
  }
  // A field brick at `position` in `color` (None: neutral).
  Brick* FieldBrick(sw::Vector3 position, GameColors color, GameColors oldColor = GameColors::None);
  // Cells of `color` that platform `p` shows (or holds reserved for a power pickup).
  static int Shown(const Platform& p, GameColors color);

  // The clips the level's SoundManager played on its normal or its effects source, in order.
  std::vector<std::string> Played(bool effects) const;

  // Runs frames for `seconds` of game time.
  void Run(float seconds);
  void Steps(int count) { engine->RunFrames(count); }

  std::unique_ptr<sw::Engine> engine;
  LevelManager* level = nullptr;
  std::vector<Platform*> platforms;
  std::vector<Bridge*> bridges;
  SoundManager* sound = nullptr;
};

inline bool Near(sw::Vector3 a, sw::Vector3 b, float eps = 1e-3f) {
  return (a - b).magnitude() <= eps;
}

}  // namespace stackway::test
