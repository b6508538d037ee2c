// The bot plays the same game on every screen: it plans its touches in the interface's reference
// frame and the stick reads them back to a fixed step, so one seed gives the same level lines
// and state hashes at the headless size as on a small phone, in the window and at a dense phone's
// pixels, for both bots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bot/autoplay.h"
#include "game/replay/hash_reporter.h"
#include "game/runtime/game_runtime.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/input/input.h"
#include "support/expected_assertions.h"
#include "support/temp_folder.h"

namespace stackway {
namespace {

constexpr int kLevels = 2;
constexpr int kFrameLimit = 60 * 60 * 12;  // game minutes, far more than two levels take

struct ScreenSize {
  const char* name;
  int width, height;
};

// Empty when the runs gave the same lines, else where they first part.
std::string Parting(const std::vector<std::string>& expected, const std::vector<std::string>& got) {
  for (size_t i = 0; i < expected.size() || i < got.size(); ++i) {
    const std::string want = i < expected.size() ? expected[i] : "(nothing)";
    const std::string have = i < got.size() ? got[i] : "(nothing)";
    if (want != have) return "line " + std::to_string(i + 1) + ": " + have + " instead of " + want;
  }
  return "";
}

class ScreenSizeTest : public ::testing::Test {
 protected:
  void SetUp() override { sw::Debug::SetEcho(false); }
  void TearDown() override {
    sw::Input::Reset();
    sw::Debug::SetEcho(true);
  }

  // The bot's level lines and the state hash every 60 frames, from the main menu on, seed 1.
  std::vector<std::string> Play(DriverStyle style, const ScreenSize& screen) {
    sw::testing::TempFolder data{"stackway-screen"};
    RuntimeOptions options;
    options.dataDir = data.path().string();
    GameRuntime game(options);
    sw::Engine& engine = game.engine();
    std::vector<std::string> lines;
    auto keep = [&lines](const std::string& line) { lines.push_back(line); };
    Autoplay& bot = engine.Install<Autoplay>(kLevels, keep, style);
    engine.Install<HashReporter>(keep);
    sw::Input::state().ScreenSize(screen.width, screen.height);
    EXPECT_TRUE(Succeeded(engine.LoadSceneNow("MainMenu")));
    EXPECT_TRUE(engine.RunUntil([&bot] { return bot.done(); }, kFrameLimit)) << screen.name;
    EXPECT_EQ(bot.error(), "") << screen.name;
    return lines;
  }
};

TEST_F(ScreenSizeTest, BothBotsPlayTheSameGameOnEveryScreen) {
  const ScreenSize headless{"headless, 720 x 1280", 720, 1280};
  const ScreenSize others[] = {
      {"a small phone, 390 x 844", 390, 844},
      {"the window, 540 x 960", 540, 960},
      {"a dense phone's pixels, 1170 x 2532", 1170, 2532},
  };
  for (DriverStyle style : {DriverStyle::Touch, DriverStyle::Human}) {
    const char* bot = style == DriverStyle::Touch ? "touch bot" : "human bot";
    std::vector<std::string> expected = Play(style, headless);
    int levels = 0;
    for (const std::string& line : expected)
      levels += line.starts_with("level=");
    ASSERT_EQ(levels, kLevels) << bot;
    ASSERT_GT(expected.size(), 40u) << bot << ": a hash line a second at least";
    for (const ScreenSize& screen : others)
      EXPECT_EQ(Parting(expected, Play(style, screen)), "") << bot << " on " << screen.name;
  }
}

}  // namespace
}  // namespace stackway
