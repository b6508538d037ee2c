// A fresh engine on the level fixtures, with tweens and one physics step per frame, and helpers
// that build level objects in code the way scene data would (fields set before creation).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/resources.h"
#include "platform/math/vector3.h"

namespace stackway::test {

void RegisterFixtureTypes();

class LevelTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // An object whose components are created only when Create() switches it on, so a test sets
  // their fields first, as the loader does.
  static sw::GameObject* Prepare(const std::string& name, sw::Vector3 position = {});
  static void Create(sw::GameObject* object) { object->SetActive(true); }
  static sw::GameObject* Template(const std::string& name);

  // Runs frames for `seconds` of game time.
  void Run(float seconds);

  std::unique_ptr<sw::Engine> engine;
};

inline bool Near(sw::Vector3 a, sw::Vector3 b, float eps = 1e-3f) {
  return (a - b).magnitude() <= eps;
}

}  // namespace stackway::test
