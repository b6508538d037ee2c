// A bot run of two levels, recorded, then played back from the file without the bot: the
// replay prints the same state hashes at the same frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "reliability/app_process.h"
#include "support/temp_folder.h"

namespace stackway {
namespace {

using testing::AppProcess;
using testing::LinesStarting;
using testing::ReadFile;

TEST(RecordReplayTest, AReplayOfARecordedBotRunPrintsTheSameHashes) {
  sw::testing::TempFolder dir;
  AppProcess record(
      {"--headless", "--autoplay", "--levels", "2", "--seed", "11", "--data-dir",
       (dir.path() / "data").string(), "--record", (dir.path() / "run.replay").string()},
      dir.path() / "record.out", dir.path() / "record.err");
  ASSERT_TRUE(record.started());
  ASSERT_EQ(record.Wait(), 0) << ReadFile(dir.path() / "record.err");
  std::string recorded = ReadFile(dir.path() / "record.out");
  ASSERT_EQ(LinesStarting(recorded, "level=").size(), 2u) << recorded;

  AppProcess replay({"--replay", (dir.path() / "run.replay").string()}, dir.path() / "replay.out",
                    dir.path() / "replay.err");
  ASSERT_EQ(replay.Wait(), 0) << ReadFile(dir.path() / "replay.err");
  std::string replayed = ReadFile(dir.path() / "replay.out");

  auto expected = LinesStarting(recorded, "frame=");
  ASSERT_GT(expected.size(), 20u);  // two levels are minutes of frames
  EXPECT_NE(expected.front().substr(expected.front().find("hash=")),
            expected.back().substr(expected.back().find("hash=")));
  EXPECT_EQ(LinesStarting(replayed, "frame="), expected);
  // Only the bot's touches come back in a replay, not the bot.
  EXPECT_TRUE(LinesStarting(replayed, "level=").empty());
  EXPECT_EQ(ReadFile(dir.path() / "replay.err").find("has no 'end' line"), std::string::npos);
}

// Level 2's end offers a car the coins cannot pay for, and the bot watches the rewarded ad for
// it. The data folder has that ad skipped; a replay that forgot so would unlock the car.
TEST(RecordReplayTest, TheDataFoldersAdSettingsGoIntoTheRecording) {
  sw::testing::TempFolder dir;
  std::filesystem::create_directories(dir.path() / "data");
  std::ofstream(dir.path() / "data" / "ads.json")
      << R"({"admob": {"rewarded": {"outcome": "skipped"}},
    "unityads": {"rewarded": {"outcome": "skipped"}}})";
  AppProcess record(
      {"--headless", "--autoplay", "--levels", "3", "--seed", "3", "--data-dir",
       (dir.path() / "data").string(), "--record", (dir.path() / "run.replay").string()},
      dir.path() / "record.out", dir.path() / "record.err");
  ASSERT_EQ(record.Wait(), 0) << ReadFile(dir.path() / "record.err");
  std::string log = ReadFile(dir.path() / "record.err");
  ASSERT_NE(log.find("rewarded 'test-admob-rewarded-android': closed: skipped"), std::string::npos)
      << log;
  EXPECT_NE(ReadFile(dir.path() / "run.replay").find("\nsetting ads.json \"{"), std::string::npos);

  AppProcess replay({"--replay", (dir.path() / "run.replay").string()}, dir.path() / "replay.out",
                    dir.path() / "replay.err");
  ASSERT_EQ(replay.Wait(), 0) << ReadFile(dir.path() / "replay.err");
  EXPECT_EQ(LinesStarting(ReadFile(dir.path() / "replay.out"), "frame="),
            LinesStarting(ReadFile(dir.path() / "record.out"), "frame="));
}

// --hash-every N prints the hash line every N frames on a run that is not recorded (the web and
// desktop builds are compared this way), and at that interval on a recording and its replay.
TEST(RecordReplayTest, HashEveryPrintsTheStateHashAtItsInterval) {
  sw::testing::TempFolder dir;
  const std::string data = (dir.path() / "data").string();
  AppProcess plain(
      {"--headless", "--frames", "30", "--seed", "5", "--data-dir", data, "--hash-every", "10"},
      dir.path() / "plain.out", dir.path() / "plain.err");
  ASSERT_EQ(plain.Wait(), 0) << ReadFile(dir.path() / "plain.err");
  auto lines = LinesStarting(ReadFile(dir.path() / "plain.out"), "frame=");
  ASSERT_EQ(lines.size(), 3u);
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_TRUE(std::regex_match(
        lines[i], std::regex("frame=" + std::to_string(10 * (i + 1)) + " hash=[0-9a-f]{16}")))
        << lines[i];

  AppProcess record({"--headless", "--autoplay", "--seed", "5", "--data-dir", data, "--record",
                     (dir.path() / "run.replay").string(), "--hash-every", "7"},
                    dir.path() / "record.out", dir.path() / "record.err");
  ASSERT_EQ(record.Wait(), 0) << ReadFile(dir.path() / "record.err");
  AppProcess replay({"--replay", (dir.path() / "run.replay").string(), "--hash-every", "7"},
                    dir.path() / "replay.out", dir.path() / "replay.err");
  ASSERT_EQ(replay.Wait(), 0) << ReadFile(dir.path() / "replay.err");
  auto recorded = LinesStarting(ReadFile(dir.path() / "record.out"), "frame=");
  ASSERT_GT(recorded.size(), 100u);
  EXPECT_EQ(recorded[0].substr(0, recorded[0].find(' ')), "frame=7");
  EXPECT_EQ(LinesStarting(ReadFile(dir.path() / "replay.out"), "frame="), recorded);

  AppProcess bad({"--headless", "--data-dir", data, "--hash-every", "0"}, dir.path() / "bad.out",
                 dir.path() / "bad.err");
  EXPECT_EQ(bad.Wait(), 2);
  EXPECT_NE(ReadFile(dir.path() / "bad.err")
                .find("--hash-every expects a whole number of frames (1 or more), got '0'"),
            std::string::npos);
}

TEST(RecordReplayTest, ADamagedRecordingIsRefusedNamingItsLine) {
  sw::testing::TempFolder dir;
  {
    std::ofstream f(dir.path() / "bad.replay");
    f << "stackway-replay 1\nseed 1\nscene 0\nevent 3 touch down 0 1\n";
  }
  AppProcess replay({"--replay", (dir.path() / "bad.replay").string()}, dir.path() / "out",
                    dir.path() / "err");
  EXPECT_EQ(replay.Wait(), 2);
  std::string err = ReadFile(dir.path() / "err");
  EXPECT_NE(err.find("bad.replay:4: 'touch' takes a kind, a finger and a position"),
            std::string::npos)
      << err;
}

// A recording cut short (no 'end' line, as a killed run leaves it) plays to its last event and
// says so; one whose end lies far past its last event is refused rather than run for days.
TEST(RecordReplayTest, ACutRecordingIsPlayedWithAWarningAndAnUnboundedOneIsRefused) {
  const std::string events = "stackway-replay 1\nseed 1\nscene 0\nevent 30 key escape down\n";
  struct Case {
    const char* what;
    std::string text;
    int code;
    std::string logged;
  };
  const Case cases[] = {
      {"no end line", events, 0,
       "warning: {file} has no 'end' line (the recording may be cut short); playing it to its "
       "last event, frame 30"},
      {"end far past the last event", events + "end 99999999999\n", 2,
       "{file}:5: 'end 99999999999' lies more than an hour of frames (216000) past the last "
       "event (frame 30)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sw::testing::TempFolder dir;
    std::filesystem::path file = dir.path() / "cut.replay";
    std::ofstream(file) << c.text;
    AppProcess replay({"--replay", file.string()}, dir.path() / "out", dir.path() / "err");
    EXPECT_EQ(replay.Wait(), c.code);
    std::string expected = c.logged;
    expected.replace(expected.find("{file}"), 6, file.string());
    std::string err = ReadFile(dir.path() / "err");
    EXPECT_NE(err.find(expected), std::string::npos) << err;
  }
}

// The closing player line of a replay, read off hand-written recordings.
struct PlayerLineCase {
  const char* name;
  const char* scene;
  std::string events;
  const char* line;  // a pattern; a heading in parentheses must lie within 15 degrees of...
  float heading;     // ...this
};

TEST(RecordReplayTest, AReplayEndsWithThePlayerLineOfItsLastFrame) {
  std::string slideLeft = "event 1 screen 540 960\nevent 30 touch down 0 270 320\n";
  for (int i = 1; i <= 18; ++i)
    slideLeft += "event " + std::to_string(30 + i) + " touch move 0 " +
                 std::to_string(270 - 60 * i / 18) + " 320\n";
  const PlayerLineCase cases[] = {
      {"a slide left, held", "0", slideLeft + "end 150\n",
       R"(player scene=0 x=-\d+\.\d\d z=-?\d+\.\d\d heading=(\d+\.\d) stack=\d+ platform=0 paused=0)",
       270},
      {"the back key in a level", "0", "event 40 key escape down\nevent 41 key escape up\nend 60\n",
       R"(player scene=0 x=0\.00 z=0\.00 heading=(0\.0) stack=1 platform=0 paused=1)", 0},
      {"no car in the scene", "MainMenu", "end 10\n",
       R"(player scene=MainMenu x=- z=- heading=- stack=- platform=- paused=0)", 0},
  };
  for (const PlayerLineCase& c : cases) {
    SCOPED_TRACE(c.name);
    sw::testing::TempFolder dir;
    std::ofstream(dir.path() / "run.replay")
        << "stackway-replay 1\nseed 1\nscene " << c.scene << "\n"
        << c.events;
    AppProcess replay({"--replay", (dir.path() / "run.replay").string()}, dir.path() / "out",
                      dir.path() / "err");
    ASSERT_EQ(replay.Wait(), 0) << ReadFile(dir.path() / "err");
    auto lines = LinesStarting(ReadFile(dir.path() / "out"), "player ");
    ASSERT_EQ(lines.size(), 1u);
    std::smatch match;
    ASSERT_TRUE(std::regex_match(lines[0], match, std::regex(c.line))) << lines[0];
    if (match.size() > 1) {
      EXPECT_NEAR(std::stof(match[1]), c.heading, 15) << lines[0];
    }
  }
}

}  // namespace
}  // namespace stackway
