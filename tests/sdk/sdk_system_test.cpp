#include "platform/sdk/sdk_system.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/sdk/ad_screen.h"
#include "platform/sdk/admob_full_screen.h"
#include "platform/sdk/vibration.h"
#include "sdk_fixture.h"

namespace sw::testing {
namespace {

using sdk::AdFormat;
using sdk::AdNetwork;

// Holds a rewarded ad the way a game component would, and notes the frame its reward came in.
struct RewardWatcher final : Component {
  admob::RewardedAd ad{"unit"};
  int rewardFrame = 0;
  void OnCreate() override {
    ad.OnUserEarnedReward().Add([this](const admob::Reward&) { rewardFrame = Time::frameCount(); });
  }
};

class SdkSystemTest : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    engine_.Install<sdk::SdkSystem>(sdk::Folders{ContentDir(), folder_.path()});
    sdk::AdSettings::Use(QuickAds());
  }
  Engine engine_;
};

TEST_F(SdkSystemTest, TheFrameDeliversNotificationsOnTheEnginesRealClock) {
  SetBehaviour(AdNetwork::AdMob, AdFormat::Rewarded, {.latency = 0.5, .length = 2});
  auto* watcher = GameObject::Create("Watcher")->AddComponent<RewardWatcher>();
  watcher->ad.LoadAd(admob::AdRequest::Builder().Build());
  // 29 frames make about 0.483 s, short of the 0.5 s latency; two more make about 0.517 s.
  engine_.RunFrames(29);
  EXPECT_FALSE(watcher->ad.IsLoaded());
  engine_.RunFrames(2);
  ASSERT_TRUE(watcher->ad.IsLoaded());

  Time::timeScale(0);  // play held still: the ad still runs its real-time length
  watcher->ad.Show();
  int shownAt = Time::frameCount();
  engine_.RunFrames(130);
  EXPECT_FALSE(sdk::AdScreen::Showing());
  // Two seconds are 120 frames, so the bounds leave about ten frames on either side.
  EXPECT_GT(watcher->rewardFrame, shownAt + 110);
  EXPECT_LT(watcher->rewardFrame, shownAt + 130);
}

TEST_F(SdkSystemTest, ThePlayersCloseReachesTheAdInTheFrameThatTakesItIn) {
  Input::Reset();
  engine_.Install<InputSystem>();
  sdk::AdScreen::WaitForPlayerClose(true);
  std::optional<sdk::ShowOutcome> outcome;
  ASSERT_TRUE(sdk::AdScreen::Present({AdNetwork::AdMob, AdFormat::Rewarded, "unit", 5},
                                     sdk::ShowOutcome::Finished,
                                     [&](sdk::ShowOutcome o) { outcome = o; }));
  engine_.RunFrames(2);
  Input::state().Push(AdCloseEvent{});
  EXPECT_TRUE(sdk::AdScreen::Showing()) << "a press between frames waits for the frame";
  engine_.RunFrames(1);
  EXPECT_FALSE(sdk::AdScreen::Showing());
  // Only three of the ad's 300 frames have run, so the close overrides the Finished outcome given
  // to Present.
  EXPECT_EQ(outcome, sdk::ShowOutcome::Skipped) << "closed before its countdown ran out";
  Input::Reset();
}

TEST_F(SdkSystemTest, MakingItStartsTheStandInsAfresh) {
  Vibration::Vibrate(100);
  sdk::SdkSystem another(sdk::Folders{ContentDir(), folder_.path()});
  EXPECT_TRUE(Vibration::Recorded().empty());
  // The shipped settings are in force again.
  EXPECT_EQ(sdk::AdSettings::Current().behaviour(AdNetwork::AdMob, AdFormat::Rewarded).length, 15);
}

}  // namespace
}  // namespace sw::testing
