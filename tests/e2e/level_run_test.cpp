// A level played headless from the real content with every room plugged in, nobody at the
// controls: the level starts, the player's car stands on the first platform and the rivals race.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/level/brick.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "game/level/platform.h"
#include "game/runtime/game_runtime.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/reflection.h"
#include "platform/engine/time.h"
#include "support/expected_assertions.h"
#include "support/temp_folder.h"

namespace stackway {
namespace {

// Matches the exact registered type name, so a type derived from it does not count. A component
// already marked for destruction is passed over though it is still in the list: a car whose Enemy
// part is on its way out counts as having none.
bool Has(const sw::GameObject& go, const std::string& type) {
  for (const auto& c : go.components()) {
    const sw::TypeDesc* d = sw::TypeRegistry::Of(*c);
    if (d && d->name == type && !c->destroyPending()) return true;
  }
  return false;
}

class LevelRunTest : public ::testing::Test {
 protected:
  // The captured log outlives a single test, so it is emptied here; otherwise Errors() could
  // report lines from an earlier one.
  void SetUp() override {
    sw::Debug::SetEcho(false);
    sw::Debug::ClearCapture();
  }
  void TearDown() override { sw::Debug::SetEcho(true); }
  // Joins the captured lines that contain "error" in lower case. Comparing the result with an
  // empty string makes a failing test print the offending lines themselves.
  static std::string Errors() {
    std::string out;
    for (const std::string& line : sw::Debug::Captured())
      if (line.find("error") != std::string::npos) out += line + "\n";
    return out;
  }

  sw::testing::TempFolder dataDir_{"stackway-e2e"};
};

TEST_F(LevelRunTest, FirstLevelRunsFiveSecondsWithThePlayersCarInPlace) {
  RuntimeOptions options;
  options.dataDir = dataDir_.path().string();
  GameRuntime game(options);
  ASSERT_TRUE(Succeeded(game.engine().LoadSceneNow("0")));

  LevelManager* level = sw::SceneService<LevelContext>().level.get();
  ASSERT_NE(level, nullptr);
  ASSERT_FALSE(level->platforms.empty());
  sw::GameObject* car = nullptr;
  game.engine().ForEachObject([&](sw::GameObject& go) {
    if (Has(go, "Car") && !Has(go, "Enemy")) car = &go;
  });
  ASSERT_NE(car, nullptr) << "the selected catalogue car, without its rival behaviour";
  const sw::Vector3 platform = level->platforms[0]->transform().position();
  EXPECT_LT((car->transform().position() - platform - sw::Vector3(0, 5, 0)).magnitude(), 0.01f);

  // The reference turns empty if the car is destroyed during the run, where the raw pointer would
  // dangle; hence the check on it before its position is read.
  sw::Ref<sw::GameObject> player = car;
  // The run ends at five seconds of game time or at the limit of 600, whichever comes first, and
  // the check on the time after it tells which one it was.
  game.engine().RunUntil([] { return sw::Time::time() >= 5; }, 600);
  EXPECT_GE(sw::Time::time(), 5);
  EXPECT_EQ(Errors(), "");
  ASSERT_TRUE(player);
  EXPECT_GT(player->transform().position().y, platform.y) << "it stands on the platform";
  EXPECT_FALSE(level->enemies.empty()) << "the rivals started and registered";
  int shown = 0;
  for (Brick* b : level->platforms[0]->gameObject().GetComponentsInChildren<Brick>(true))
    shown += b->visible;
  EXPECT_GT(shown, 0) << "the cars asked the start platform for their bricks";
}

}  // namespace
}  // namespace stackway
