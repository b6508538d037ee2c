// A bot run of two levels, recorded, then played back from the file without the bot: the
// replay prints the same state hashes at the same frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "reliability/app_process.h"

namespace stackway {
namespace {

using testing::AppProcess;
using testing::LinesStarting;
using testing::ReadFile;
using testing::ScratchDir;

TEST(RecordReplayTest, AReplayOfARecordedBotRunPrintsTheSameHashes) {
  ScratchDir dir;
  AppProcess record({"--headless", "--autoplay", "--levels", "2", "--seed", "11", "--data-dir",
                     (dir / "data").string(), "--record", (dir / "run.replay").string()},
                    dir / "record.out", dir / "record.err");
  ASSERT_TRUE(record.started());
  ASSERT_EQ(record.Wait(), 0) << ReadFile(dir / "record.err");
  std::string recorded = ReadFile(dir / "record.out");
  ASSERT_EQ(LinesStarting(recorded, "level=").size(), 2u) << recorded;

  AppProcess replay({"--replay", (dir / "run.replay").string()}, dir / "replay.out",
                    dir / "replay.err");
  ASSERT_EQ(replay.Wait(), 0) << ReadFile(dir / "replay.err");
  std::string replayed = ReadFile(dir / "replay.out");

  auto expected = LinesStarting(recorded, "frame=");
  ASSERT_GT(expected.size(), 20u);  // two levels are minutes of frames
  EXPECT_NE(expected.front().substr(expected.front().find("hash=")),
            expected.back().substr(expected.back().find("hash=")));
  EXPECT_EQ(LinesStarting(replayed, "frame="), expected);
  // Only the bot's touches come back in a replay, not the bot.
  EXPECT_TRUE(LinesStarting(replayed, "level=").empty());
}

// Level 2's end offers a car the coins cannot pay for, and the bot watches the rewarded ad for
// it. The data folder has that ad skipped; a replay that forgot so would unlock the car.
TEST(RecordReplayTest, TheDataFoldersAdSettingsGoIntoTheRecording) {
  ScratchDir dir;
  std::filesystem::create_directories(dir / "data");
  std::ofstream(dir / "data" / "ads.json") << R"({"admob": {"rewarded": {"outcome": "skipped"}},
    "unityads": {"rewarded": {"outcome": "skipped"}}})";
  AppProcess record({"--headless", "--autoplay", "--levels", "3", "--seed", "3", "--data-dir",
                     (dir / "data").string(), "--record", (dir / "run.replay").string()},
                    dir / "record.out", dir / "record.err");
  ASSERT_EQ(record.Wait(), 0) << ReadFile(dir / "record.err");
  std::string log = ReadFile(dir / "record.err");
  ASSERT_NE(log.find("rewarded 'test-admob-rewarded-android': closed: skipped"), std::string::npos)
      << log;
  EXPECT_NE(ReadFile(dir / "run.replay").find("\nsetting ads.json \"{"), std::string::npos);

  AppProcess replay({"--replay", (dir / "run.replay").string()}, dir / "replay.out",
                    dir / "replay.err");
  ASSERT_EQ(replay.Wait(), 0) << ReadFile(dir / "replay.err");
  EXPECT_EQ(LinesStarting(ReadFile(dir / "replay.out"), "frame="),
            LinesStarting(ReadFile(dir / "record.out"), "frame="));
}

TEST(RecordReplayTest, ADamagedRecordingIsRefusedNamingItsLine) {
  ScratchDir dir;
  {
    std::ofstream f(dir / "bad.replay");
    f << "stackway-replay 1\nseed 1\nscene 0\nevent 3 touch down 0 1\n";
  }
  AppProcess replay({"--replay", (dir / "bad.replay").string()}, dir / "out", dir / "err");
  EXPECT_EQ(replay.Wait(), 2);
  std::string err = ReadFile(dir / "err");
  EXPECT_NE(err.find("bad.replay:4: 'touch' takes a kind, a finger and a position"),
            std::string::npos)
      << err;
}

}  // namespace
}  // namespace stackway
