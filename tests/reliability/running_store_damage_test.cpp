// The store file damaged from outside under the running game, which is then killed: the game
// notices within a fraction of a second, writes every value into a new file at the path, and the
// next start finds the progress whole (coins and level at least as logged before the kill).
#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <functional>

#include "app_process.h"
#include "platform/engine/log.h"
#include "platform/storage/preferences_store.h"
#include "support/temp_folder.h"

namespace stackway {
namespace {

namespace fs = std::filesystem;
using testing::AppProcess;
using testing::LinesStarting;
using testing::ReadFile;
using testing::WaitForLog;

// The value of the last "prefs: stored <key>=<n>" line, or -1.
int LastStored(const std::string& log, const std::string& key) {
  int value = -1;
  for (const std::string& line : LinesStarting(log, "prefs: stored " + key + "=")) {
    const char* digits = line.data() + line.find('=') + 1;
    std::from_chars(digits, line.data() + line.size(), value);
  }
  return value;
}

TEST(RunningStoreDamageTest, DamageUnderTheRunningGameIsWrittenAnewBeforeAKillCanLoseIt) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& file)> damage;
    const char* logged;
  };
  const Case cases[] = {
      {"deleted", [](const fs::path& f) { fs::remove(f); }, " was deleted or moved away"},
      {"truncated in place", [](const fs::path& f) { fs::resize_file(f, 0); },
       " was written over by another program"},
      {"garbage copied over it",
       [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << std::string(5000, 'Z'); },
       " was written over by another program"},
      {"another file renamed over it",
       [](const fs::path& f) {
         std::ofstream(fs::path(f) += ".new") << "coin=99999";
         fs::rename(fs::path(f) += ".new", f);
       },
       " was replaced by another file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sw::testing::TempFolder dir;
    fs::path data = dir.path() / "data", err = dir.path() / "err";
    AppProcess game({"--headless", "--autoplay", "--levels", "10000", "--seed", "5", "--data-dir",
                     data.string()},
                    dir.path() / "out", err);
    ASSERT_TRUE(WaitForLog(err, "prefs: stored level="));
    c.damage(data / "prefs.sqlite3");
    ASSERT_TRUE(WaitForLog(err, "while the game had it open"));
    ASSERT_TRUE(game.Kill());

    std::string log = ReadFile(err);
    EXPECT_NE(log.find(c.logged), std::string::npos);
    sw::Debug::SetEcho(false);
    sw::Debug::ClearCapture();
    sw::PreferencesStore store(data);
    EXPECT_FALSE(sw::Debug::CapturedContains("warning"));
    EXPECT_FALSE(sw::Debug::CapturedContains("error"));
    EXPECT_GE(store.GetInt("coin"), LastStored(log, "coin"));
    EXPECT_GE(store.GetInt("level"), LastStored(log, "level"));
    EXPECT_GT(store.GetInt("level"), 0);
    sw::Debug::SetEcho(true);
  }
}

}  // namespace
}  // namespace stackway
