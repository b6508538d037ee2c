// The whole game's runtime on the garage fixtures: a catalogue of four cars (0 open from the
// start, 1 sold for 500 coins, 2 unlocked by a rewarded ad, 3 fixed to yellow, all shown from the
// ShowCar template), a garage scene laid out like the shipped one, and a fresh data folder, so
// the progress store, ads and analytics are the real ones.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/runtime/game_runtime.h"
#include "game/ui/garage_scene.h"
#include "platform/engine/game_object.h"
#include "platform/math/vector3.h"
#include "support/temp_folder.h"

namespace stackway::test {

class GarageTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  virtual std::filesystem::path ContentDir() const { return GARAGE_FIXTURES; }

  // A player past the first opening with `coins`, owning car 0 and driving `selected`.
  static void Player(int coins, int selected = 0);
  // Loads the garage in browse mode, or in offer mode for car `offered`, and lets it start.
  void Browse();
  void Offer(int offered, bool forAd = false, bool won = true);
  // Taps the control on the object of that name through the pointer path and lets the tap end;
  // false when no reachable control has the name.
  bool Tap(const std::string& name);
  // Runs frames for `seconds` of game time (real time too, at scale 1).
  void Run(double seconds);

  GarageScene& garage();
  // The active object of that name, or nullptr when there is none or it is hidden.
  static sw::GameObject* Shown(const std::string& name) { return sw::GameObject::Find(name); }
  static std::string TextOf(const std::string& name);
  // How often the clip of that name was asked to play.
  static int Plays(const std::string& clip);
  // Garage events the analytics service has been handed.
  static int GarageEvents();
  float PlatformX();

  sw::Engine& engine() { return runtime->engine(); }

  std::unique_ptr<GameRuntime> runtime;

 private:
  void Open();
  sw::testing::TempFolder folder_{"stackway-garage"};
};

inline bool Near(sw::Vector3 a, sw::Vector3 b, float eps = 1e-3f) {
  return (a - b).magnitude() <= eps;
}

}  // namespace stackway::test
