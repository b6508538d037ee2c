// Steady frames allocate nothing: once a scene has run its first seconds (the advertising
// stand-ins load and log then, a level makes its stocks), a headless frame makes no heap
// allocation on the main thread: neither a main-menu frame nor a level frame with the bot
// playing, through pick-ups, bumps, bridges, power pickups and the finish run, or through stones
// that knock whole stacks loose. Counted at malloc, so every library's allocations count.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/bot/autoplay.h"
#include "game/cars/car.h"
#include "game/cars/cars_context.h"
#include "game/cars/finish_script.h"
#include "game/level/level_context.h"
#include "game/runtime/game_runtime.h"
#include "game/ui/panel_manager.h"
#include "game/ui/ui_context.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "support/counting_allocator.h"
#include "support/expected_assertions.h"
#include "support/temp_folder.h"

namespace stackway {
namespace {

using sw::testing::AllocatedSoFar;
using sw::testing::Allocations;

constexpr double kSettleSeconds = 5;
constexpr int kFrames = 600;

class SteadyFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sw::Debug::SetEcho(false);
    options_.dataDir = data_.path().string();
  }
  void TearDown() override { sw::Debug::SetEcho(true); }

  // The level's result is in: the player's car has landed in the finish field (its pay-out is
  // stored from here on) or an end panel has opened.
  static bool LevelEnded() {
    const Car* player = sw::SceneService<CarsContext>().player.get();
    const PanelManager* panels = sw::SceneService<UiContext>().panels.get();
    return (player && player->Landed()) || (panels && panels->finished);
  }

  static std::size_t LooseBricks() { return sw::SceneService<LevelContext>().looseBricks.size(); }

  // Runs `count` frames, or fewer if a level ends, and describes those that allocated (the first
  // ten of them). Counts the frames that knocked bricks loose in sheddingFrames_.
  std::string AllocatingFrames(sw::Engine& engine, int count) {
    std::ostringstream out;
    int allocating = 0;
    sheddingFrames_ = 0;
    for (int i = 0; i < count && !LevelEnded(); ++i) {
      std::size_t loose = LooseBricks();
      Allocations before = AllocatedSoFar();
      engine.Frame();
      Allocations made = AllocatedSoFar() - before;
      sheddingFrames_ += LooseBricks() > loose;
      if (made.count > 0 && allocating++ < 10) {
        out << "frame " << sw::Time::frameCount() << " at " << sw::Time::time()
            << " s: " << made.count << " allocations, " << made.bytes << " bytes\n";
      }
    }
    if (allocating > 10) out << "... " << allocating << " frames allocated in all\n";
    return out.str();
  }

  sw::testing::TempFolder data_{"stackway-alloc"};
  RuntimeOptions options_;
  int sheddingFrames_ = 0;
};

TEST_F(SteadyFrameTest, MainMenuFramesAllocateNothing) {
  GameRuntime game(options_);
  sw::Engine& engine = game.engine();
  ASSERT_TRUE(Succeeded(engine.LoadSceneNow("MainMenu")));
  engine.RunUntil([] { return sw::Time::time() >= kSettleSeconds; }, 60 * 60);
  ASSERT_EQ(sw::SceneManager::activeSceneName(), "MainMenu");

  EXPECT_EQ(AllocatingFrames(engine, kFrames), "");
}

TEST_F(SteadyFrameTest, LevelFramesWithTheBotAllocateNothing) {
  struct Case {
    const char* scene;
    bool reachesFinish;  // the frames counted reach the finish run, where most objects come and go
    bool sheds;          // stones knock stacks loose: each shed brick is a body of its own
  };
  const Case cases[] = {{"0", true, false}, {"21", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    GameRuntime game(options_);
    sw::Engine& engine = game.engine();
    engine.Install<Autoplay>(1, [](const std::string&) {});
    ASSERT_TRUE(Succeeded(engine.LoadSceneNow(c.scene)));
    engine.RunUntil([] { return sw::Time::time() >= kSettleSeconds; }, 60 * 60);
    ASSERT_EQ(sw::SceneManager::activeSceneName(), c.scene);

    EXPECT_EQ(AllocatingFrames(engine, 3 * kFrames), "");
    if (c.reachesFinish) {
      ASSERT_NE(sw::SceneService<CarsContext>().finish.get(), nullptr);
      EXPECT_TRUE(sw::SceneService<CarsContext>().finish->Running() || LevelEnded());
    }
    if (c.sheds) {
      EXPECT_GT(sheddingFrames_, 0) << "no brick was knocked loose in the frames counted";
    }
  }
}

}  // namespace
}  // namespace stackway
