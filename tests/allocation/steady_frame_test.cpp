// Steady frames allocate nothing: once the main menu has run its first seconds (the advertising
// stand-ins load and log then), a headless menu frame makes no heap allocation on the main
// thread. Counted at malloc, so every library's allocations count.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/runtime/game_runtime.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "support/counting_allocator.h"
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

  // Runs `count` frames and describes those that allocated (the first ten of them).
  static std::string AllocatingFrames(sw::Engine& engine, int count) {
    std::ostringstream out;
    int allocating = 0;
    for (int i = 0; i < count; ++i) {
      Allocations before = AllocatedSoFar();
      engine.Frame();
      Allocations made = AllocatedSoFar() - before;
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
};

TEST_F(SteadyFrameTest, MainMenuFramesAllocateNothing) {
  GameRuntime game(options_);
  sw::Engine& engine = game.engine();
  ASSERT_EQ(engine.LoadSceneNow("MainMenu"), "");
  engine.RunUntil([] { return sw::Time::time() >= kSettleSeconds; }, 60 * 60);
  ASSERT_EQ(sw::SceneManager::activeSceneName(), "MainMenu");

  EXPECT_EQ(AllocatingFrames(engine, kFrames), "");
}

}  // namespace
}  // namespace stackway
