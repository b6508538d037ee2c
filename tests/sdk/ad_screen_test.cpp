/*
 * Checks what AdScreen reports while a full-screen ad covers the screen, and what closing it does
 * to the ad's result. Each test starts with a ten-second rewarded AdMob ad already showing, then
 * moves time on with Seconds and Frames. Close takes the ad off at once, but rewards and results
 * are checked only after a further frame.
 */
#include "platform/sdk/ad_screen.h"

#include <gtest/gtest.h>

#include "platform/sdk/admob_full_screen.h"
#include "platform/sdk/unity_ads.h"
#include "sdk_fixture.h"

namespace sw::testing {
namespace {

using sdk::AdFormat;
using sdk::AdNetwork;
using sdk::AdScreen;
using sdk::ShowOutcome;

class AdScreenTest : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    SetBehaviour(AdNetwork::AdMob, AdFormat::Rewarded, {.latency = 0, .length = 10});
    ad_.OnUserEarnedReward().Add([this](const admob::Reward&) { ++rewards_; });
    ad_.LoadAd(admob::AdRequest::Builder().Build());
    // The answer to a load comes in a later frame, even with a latency of 0, so Show has to wait
    // for this one.
    Frames();
    ad_.Show();
  }
  void TearDown() override {
    // AdScreen holds this switch outside the fixture, so a test that turns it on must not leave it
    // on for the next.
    AdScreen::WaitForPlayerClose(false);
    SdkTest::TearDown();
  }
  admob::RewardedAd ad_{"unit"};
  int rewards_ = 0;
};

TEST_F(AdScreenTest, TheOverlaySeesWhichAdShowsAndItsCountdown) {
  Seconds(4);
  auto showing = AdScreen::Showing();
  ASSERT_TRUE(showing);
  EXPECT_EQ(showing->network, AdNetwork::AdMob);
  EXPECT_EQ(showing->format, AdFormat::Rewarded);
  EXPECT_EQ(showing->id, "unit");
  EXPECT_NEAR(showing->remaining, 6, 1e-6);
}

TEST_F(AdScreenTest, ClosingARewardedAdEarlyMeansSkipped) {
  Seconds(4);
  AdScreen::Close();
  EXPECT_FALSE(AdScreen::Showing());
  Frames(2);
  EXPECT_EQ(rewards_, 0);
  EXPECT_EQ(LogLinesWith("'unit': closed: skipped").size(), 1u);
  AdScreen::Close();  // nothing on screen: nothing happens
}

TEST_F(AdScreenTest, OnTheDesktopTheAdWaitsForThePlayerAfterItsCountdown) {
  AdScreen::WaitForPlayerClose(true);
  Seconds(12);
  ASSERT_TRUE(AdScreen::Showing());
  // Twelve seconds outlast the ten-second ad; the countdown stops at 0 and does not go on to -2.
  EXPECT_EQ(AdScreen::Showing()->remaining, 0);
  EXPECT_EQ(rewards_, 0);
  AdScreen::Close();
  Frames();
  EXPECT_EQ(rewards_, 1);
}

TEST_F(AdScreenTest, AUnityAdClosedEarlyFinishesSkipped) {
  struct Recorder : unityads::Listener {
    void OnReady(const std::string&) override {}
    void OnError(const std::string&) override {}
    void OnStarted(const std::string&) override {}
    void OnFinished(const std::string&, unityads::ShowResult r) override { results.push_back(r); }
    std::vector<unityads::ShowResult> results;
  } recorder;
  // The fixture's AdMob ad still covers the screen the Unity ad needs, so it goes first.
  AdScreen::Close();
  unityads::AddListener(&recorder);
  unityads::Initialize("1234567", false);
  Frames(3);
  unityads::Show("interstitial");
  Frames();
  AdScreen::Close();
  Frames();
  unityads::RemoveListener(&recorder);
  EXPECT_EQ(recorder.results, std::vector{unityads::ShowResult::Skipped});
}

}  // namespace
}  // namespace sw::testing
