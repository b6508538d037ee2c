// The game played by its bot, as a player would: the stackway program in a child process, from
// the main menu through the levels and their panels, with the data folder checked afterwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "fast_rivals_content.h"
#include "platform/storage/preferences_store.h"
#include "play_game.h"
#include "support/temp_folder.h"

namespace stackway::test {
namespace {

namespace fs = std::filesystem;

// The log goes to /dev/null and reads back empty, so tests using this helper judge a run by its
// exit code, its level lines and its data folder.
PlayResult Play(const std::string& args) {
  return PlayGame(args, "/dev/null");
}

struct Level {
  int number = 0;
  std::string result;
  int coins = 0;
};

// The whole line must match: "level=2 result=won coins=310 game_seconds=41.5" gives number 2,
// "won" and 310. A line that does not match gives the default Level, whose number 0 and empty
// result fail the expectations on them.
Level Parse(const std::string& line) {
  static const std::regex format(
      R"(level=(\d+) result=(won|lost) coins=(\d+) game_seconds=[0-9.]+)");
  std::smatch m;
  Level l;
  if (std::regex_match(line, m, format)) l = {std::stoi(m[1]), m[2], std::stoi(m[3])};
  return l;
}

// Returns the event names in file order, at most one from each line. A file that cannot be opened
// gives an empty list.
std::vector<std::string> AnalyticsEvents(const fs::path& dir) {
  std::vector<std::string> events;
  std::ifstream in(dir / "analytics.jsonl");
  static const std::regex event(R"re("event": "([^"]+)")re");
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (std::regex_search(line, m, event)) events.push_back(m[1]);
  }
  return events;
}

class AutoplayTest : public ::testing::Test {
 protected:
  // Only builds the path and creates nothing. Runs given the same name share their saved progress,
  // and runs given different names stay apart.
  fs::path Data(const std::string& name) { return dir_.path() / name; }

  // GoogleTest builds a new fixture object for each test, so tests do not share this member.
  sw::testing::TempFolder dir_{"stackway-e2e"};
};

TEST_F(AutoplayTest, PlaysThreeLevelsThroughTheMenusAndTheNextRunContinues) {
  fs::path data = Data("player");
  // A seed on which the bot wins its first three levels.
  PlayResult first = Play("--levels 3 --seed 4 --data-dir " + data.string());
  ASSERT_EQ(first.exitCode, 0);
  ASSERT_EQ(first.levelLines.size(), 3u);
  std::vector<std::string> expected;
  // Levels count from 1 and the lines from 0. The expected event names are built here for the
  // comparison with the analytics file below.
  for (int i = 0; i < 3; ++i) {
    Level l = Parse(first.levelLines[i]);
    EXPECT_EQ(l.number, i + 1) << first.levelLines[i];
    EXPECT_EQ(l.result, "won") << first.levelLines[i];
    expected.push_back("Level" + std::to_string(i + 1) +
                       (l.result == "won" ? "Completed" : "Failed"));
  }
  EXPECT_GT(Parse(first.levelLines[0]).coins, 250) << "the first level's reward is stored";

  {
    // The inner scope destroys this store before the second run uses the same folder.
    sw::PreferencesStore store(data);
    EXPECT_EQ(store.GetInt("firstOpen"), 1);
    EXPECT_EQ(store.GetInt("level"), 3);
    EXPECT_EQ(store.GetInt("coin"), Parse(first.levelLines[2]).coins);
  }
  std::vector<std::string> events = AnalyticsEvents(data);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), "Level1Start");
  // The level ends reach analytics in the order they were played.
  std::vector<std::string> ends;
  // Other events, such as the level starts, are dropped. Comparing whole vectors then checks the
  // number of level ends as well as their order.
  for (const auto& e : events)
    if (e.ends_with("Completed") || e.ends_with("Failed")) ends.push_back(e);
  EXPECT_EQ(ends, expected);

  // The same data folder is passed again, so this run finds level 3 stored and its first line must
  // be level 4.
  PlayResult second = Play("--levels 1 --seed 4 --data-dir " + data.string());
  ASSERT_EQ(second.exitCode, 0);
  ASSERT_EQ(second.levelLines.size(), 1u);
  EXPECT_EQ(Parse(second.levelLines[0]).number, 4) << "the stored progress carries on";
}

TEST_F(AutoplayTest, SameSeedPlaysTheSameGame) {
  // Each run needs its own folder: in a shared one the second would carry on from the first one's
  // stored progress instead of starting at level 1.
  PlayResult a = Play("--levels 2 --seed 7 --data-dir " + Data("a").string());
  PlayResult b = Play("--levels 2 --seed 7 --data-dir " + Data("b").string());
  ASSERT_EQ(a.exitCode, 0);
  // The raw lines are compared, so the coins and the game seconds must agree too, not just the
  // results.
  EXPECT_EQ(a.levelLines, b.levelLines);
}

TEST_F(AutoplayTest, LosesToMuchFasterRivals) {
  fs::path content = MakeFastRivalsContent(STACKWAY_DEFAULT_CONTENT_DIR, Data("fast"));
  PlayResult run = Play("--levels 1 --seed 1 --content-dir " + content.string() + " --data-dir " +
                        Data("player").string());
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.levelLines.size(), 1u);
  // An unreadable line parses to an empty result, so it fails here as well.
  EXPECT_EQ(Parse(run.levelLines[0]).result, "lost") << run.levelLines[0];
  std::vector<std::string> events = AnalyticsEvents(Data("player"));
  EXPECT_THAT(events, ::testing::Contains("Level1Failed"));
}

}  // namespace
}  // namespace stackway::test
