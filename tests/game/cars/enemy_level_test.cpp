// Rivals in the shipped level "0": one collects bricks of its colour and lays them on its bridge;
// in the fast-rivals content it lays both bridges of the level within a minute.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "fast_rivals_content.h"
#include "game/cars/enemy.h"
#include "game/core/car_complete.h"
#include "game/core/scene_creator.h"
#include "game/level/brick.h"
#include "game/level/bridge.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "game/level/platform.h"
#include "game/runtime/game_runtime.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"

namespace stackway::test {
namespace {

constexpr int kFramesPerSecond = 50;  // one physics step per frame

// Tiles of `color` on the bridges leaving `platform`.
int Laid(const Platform& platform, GameColors color) {
  int n = 0;
  for (const auto& root : platform.bridges)
    if (Bridge* b = root ? root->GetComponentInChildren<Bridge>(true) : nullptr)
      for (const auto& tile : b->tiles)
        n += tile && tile->GetComponent<Brick>()->myColor == color;
  return n;
}

bool Complete(const Platform& platform, GameColors color) {
  Bridge* b = platform.BridgeAt(0);
  return b && Laid(platform, color) >= b->capacity;
}

class RivalLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sw::Debug::SetEcho(false);
    scratch = std::filesystem::temp_directory_path() /
              ("stackway-rival-level-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch);
  }
  void TearDown() override {
    runtime.reset();
    std::filesystem::remove_all(scratch);
  }

  // Runs level "0" of `content` (empty: the shipped content) and returns its only rival.
  Enemy* StartLevel(const std::filesystem::path& content = {}) {
    RuntimeOptions o;
    o.contentDir = content;
    o.dataDir = (scratch / "data").string();
    o.seed = 7;
    o.frameTime = 1.0 / kFramesPerSecond;
    runtime = std::make_unique<GameRuntime>(o);
    sw::SceneManager::LoadScene("0");
    runtime->engine().RunFrames(2);
    level = sw::SceneService<LevelContext>().level.get();
    if (!level || level->enemies.size() != 1) return nullptr;
    return level->enemies[0].get();
  }
  bool RunFor(float seconds, const std::function<bool()>& done) {
    return runtime->engine().RunUntil(done, static_cast<int>(seconds * kFramesPerSecond));
  }
  // The content the engine would use: ctest names it; a direct run finds it in the source tree.
  static std::filesystem::path ShippedContent() {
    if (const char* dir = std::getenv("STACKWAY_CONTENT_DIR"); dir && *dir) return dir;
    return std::filesystem::path(CAR_FIXTURES) / "../../../../content";
  }

  std::filesystem::path scratch;
  std::unique_ptr<GameRuntime> runtime;
  LevelManager* level = nullptr;
};

TEST_F(RivalLevelTest, ARivalOnTheFirstLevelCollectsBricksAndLaysItsBridge) {
  Enemy* rival = StartLevel();
  ASSERT_NE(rival, nullptr);
  const Platform& start = *level->platforms[0];
  EXPECT_TRUE(RunFor(20, [&] { return rival->GetBricksCount() >= 3; })) << "3 bricks in 20 s";
  EXPECT_TRUE(RunFor(30, [&] { return Laid(start, rival->myColor) > 0; })) << "a tile in 30 s";
}

TEST_F(RivalLevelTest, InTheFastRivalsContentARivalLaysTheWholeLevelWithinAMinute) {
  Enemy* rival = StartLevel(MakeFastRivalsContent(ShippedContent(), scratch / "fast"));
  ASSERT_NE(rival, nullptr);
  const SceneCreator& tuning = ConfigAsset<SceneCreator>();
  EXPECT_EQ(tuning.EnemySpeedPercent, kFastRivalsEnemySpeedPercent);
  EXPECT_EQ(tuning.CarSpeedPercent, kFastRivalsCarSpeedPercent);
  float modelSpeed = ConfigAsset<CarComplete>().carEdits[static_cast<size_t>(rival->id)].speed;
  EXPECT_FLOAT_EQ(rival->speed().TopSpeed(), modelSpeed * kFastRivalsEnemySpeedPercent / 100);
  const Platform& last = *level->platforms.back();
  EXPECT_TRUE(RunFor(60, [&] { return Complete(last, rival->myColor); }))
      << "the last bridge laid in 60 s";
  EXPECT_TRUE(Complete(*level->platforms[0], rival->myColor));
}

}  // namespace
}  // namespace stackway::test
