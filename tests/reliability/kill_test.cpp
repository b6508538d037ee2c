// The headless game killed with SIGKILL at random moments, again and again on one data folder:
// every time the store opens, and it holds at least the coins and level the game had logged as
// stored before the kill.
#include <gtest/gtest.h>

#include <charconv>
#include <chrono>
#include <random>
#include <thread>

#include "app_process.h"
#include "platform/engine/log.h"
#include "platform/storage/preferences_store.h"
#include "support/temp_folder.h"

namespace stackway {
namespace {

using testing::AppProcess;
using testing::LinesStarting;
using testing::ReadFile;

constexpr int kKills = 32;

// The value of the last "prefs: stored <key>=<n>" line, or `fallback` when there is none.
int LastStored(const std::string& log, const std::string& key, int fallback) {
  // A line the kill cut short is not a stored write.
  int value = fallback;
  for (const std::string& line : LinesStarting(log, "prefs: stored " + key + "=")) {
    const char* digits = line.data() + line.find('=') + 1;
    int n = 0;
    if (std::from_chars(digits, line.data() + line.size(), n).ec == std::errc()) value = n;
  }
  return value;
}

TEST(KillTest, ProgressSurvivesSigkillAtRandomMoments) {
  sw::testing::TempFolder dir;
  std::mt19937 random(20240611);
  // Up to two seconds: long enough for levels to end and store their rewards.
  std::uniform_int_distribution<int> delayMs(20, 2000);
  int coin = 0, level = 0, kills = 0, writesSeen = 0;
  for (int attempt = 0; attempt < kKills; ++attempt) {
    AppProcess game({"--headless", "--autoplay", "--levels", "10000", "--seed",
                     std::to_string(attempt + 1), "--data-dir", (dir.path() / "data").string()},
                    dir.path() / "out", dir.path() / "err");
    ASSERT_TRUE(game.started());
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
    if (game.Kill()) ++kills;

    std::string log = ReadFile(dir.path() / "err");
    coin = LastStored(log, "coin", coin);
    level = LastStored(log, "level", level);
    writesSeen += static_cast<int>(LinesStarting(log, "prefs: stored").size());

    sw::Debug::ClearCapture();
    sw::PreferencesStore store(dir.path() / "data");
    EXPECT_TRUE(store.writable()) << "kill " << attempt;
    EXPECT_FALSE(sw::Debug::CapturedContains("damaged")) << "kill " << attempt;
    EXPECT_GE(store.GetInt("coin"), coin) << "kill " << attempt;
    EXPECT_GE(store.GetInt("level"), level) << "kill " << attempt;
    // What the store holds is where the next run starts.
    coin = store.GetInt("coin");
    level = store.GetInt("level");
  }
  EXPECT_GE(kills, 30);
  EXPECT_GT(writesSeen, 0) << "the kills all came before the game stored anything";
  std::printf("kills survived: %d, stored writes logged: %d, level reached: %d, coins: %d\n", kills,
              writesSeen, level, coin);
}

}  // namespace
}  // namespace stackway
