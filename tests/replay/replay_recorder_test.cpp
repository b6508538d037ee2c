// The recorder against a bare engine: what the player did between frames is written with the
// frame that took it in, and played back from the file it lands in that same frame.
#include "game/replay/replay_recorder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "game/replay/replay_player.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/sdk/ad_screen.h"
#include "support/expected_assertions.h"
#include "support/temp_folder.h"

namespace stackway {
namespace {

// Notes the frames in which the input state saw the player close an ad.
struct CloseWatcher final : sw::System {
  int order() const override { return sw::SystemOrder::Input + 2; }
  void BeginFrame() override {
    if (sw::Input::state().adClosePressed()) frames.push_back(sw::Time::frameCount());
  }
  std::vector<int> frames;
};

class ReplayRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sw::Input::Reset();
    sw::sdk::AdScreen::Reset();
  }
  void TearDown() override {
    sw::Input::Reset();
    sw::sdk::AdScreen::Reset();
  }
  sw::testing::TempFolder folder_;
};

TEST_F(ReplayRecorderTest, APlayersAdCloseReplaysInTheFrameThatTookItIn) {
  std::string path = (folder_.path() / "run.replay").string();
  std::vector<int> recorded;
  {
    sw::Engine engine;
    engine.Install<sw::InputSystem>();
    ReplayFile header;
    header.scene = "0";
    header.settings = {{"ads.json", "{}"}};
    auto& recorder = engine.Install<ReplayRecorder>(path, header);
    auto& watcher = engine.Install<CloseWatcher>();
    // The desktop says so once its window is up, after the recorder was made.
    sw::sdk::AdScreen::WaitForPlayerClose(true);
    engine.RunFrames(3);
    sw::Input::state().Push(sw::AdCloseEvent{});
    engine.RunFrames(4);
    sw::Input::state().Push(sw::AdCloseEvent{});
    engine.RunFrames(1);
    recorder.Finish(sw::Time::frameCount());
    recorded = watcher.frames;
  }
  ASSERT_EQ(recorded.size(), 2u);

  sw::Expected<ReplayFile> file = LoadReplay(path);
  ASSERT_TRUE(Succeeded(file));
  EXPECT_TRUE(file->adsClosedByPlayer);
  ASSERT_EQ(file->settings.size(), 1u);
  EXPECT_EQ(file->settings[0].file, "ads.json");
  ASSERT_EQ(file->events.size(), 2u);

  sw::Input::Reset();
  sw::Engine engine;
  engine.Install<sw::InputSystem>();
  auto& watcher = engine.Install<CloseWatcher>();
  QueueReplayEvents(*file);
  while (sw::Time::frameCount() < file->LastFrame())
    engine.Frame();
  EXPECT_EQ(watcher.frames, recorded);
}

}  // namespace
}  // namespace stackway
