/*
 * Takes AdMob interstitials, rewarded ads and banners through loading, showing and closing, and
 * checks the callbacks, the screen and the log at each stage. SetBehaviour fixes latency, length,
 * fill and outcome before an ad loads, and Frames or Seconds then let the queued answers arrive.
 * AdScreen changes inside Show, while the opening callback waits for a later frame, so the tests
 * check the two at different moments. Full-screen ads are used up by one showing; a banner can be
 * hidden and shown again until it is destroyed.
 */
#include <gtest/gtest.h>

#include "platform/sdk/ad_screen.h"
#include "platform/sdk/admob.h"
#include "platform/sdk/admob_banner.h"
#include "platform/sdk/admob_full_screen.h"
#include "sdk_fixture.h"

namespace sw::testing {
namespace {

using admob::AdPosition;
using admob::AdRequest;
using admob::AdSize;
using sdk::AdFormat;
using sdk::AdNetwork;
using sdk::AdScreen;
using sdk::ShowOutcome;

AdRequest Request() {
  return AdRequest::Builder().AddTestDevice("0123456789ABCDEF0123456789ABCDEF").Build();
}

class AdMobTest : public SdkTest {
 protected:
  // Hands back an ad whose load has already been answered, so callers can show it at once. The
  // reward handler counts into the fixture's rewards_, which adds up over every ad made here
  // during one test.
  admob::RewardedAd LoadedRewarded(const std::string& unit = "reward-unit") {
    admob::RewardedAd ad(unit);
    ad.OnUserEarnedReward().Add([this](const admob::Reward&) { ++rewards_; });
    ad.LoadAd(Request());
    Frames();
    return ad;
  }
  int rewards_ = 0;
};

TEST_F(AdMobTest, InitialisationCompletesAtALaterFrame) {
  int completed = 0;
  admob::Initialize([&](const admob::InitializationStatus&) { ++completed; });
  EXPECT_EQ(completed, 0);
  Frames();
  EXPECT_EQ(completed, 1);
  // The completion is still logged without a callback, which is why two lines are expected.
  admob::Initialize({});  // an empty callback is fine
  Frames();
  EXPECT_EQ(LogLinesWith("ads: AdMob: initialised").size(), 2u);
}

TEST_F(AdMobTest, AnInterstitialLoadsAfterItsLatencyAndOpensOnceShown) {
  SetBehaviour(AdNetwork::AdMob, AdFormat::Interstitial, {.latency = 0.5, .length = 2});
  admob::InterstitialAd ad("inter-unit");
  int openings = 0;
  ad.OnAdOpening().Add([&] { ++openings; });
  ad.LoadAd(Request());
  // With a latency of 0.5, the ad is not ready at 0.4 seconds and is ready by 0.6.
  Seconds(0.4);
  EXPECT_FALSE(ad.IsLoaded());
  Seconds(0.2);
  ASSERT_TRUE(ad.IsLoaded());

  ad.Show();
  EXPECT_EQ(openings, 0);  // not from inside the call
  ASSERT_TRUE(AdScreen::Showing());
  EXPECT_EQ(AdScreen::Showing()->id, "inter-unit");
  EXPECT_FALSE(ad.IsLoaded());  // an ad shows once
  Frames();
  EXPECT_EQ(openings, 1);
  // Just past the ad's length of 2 seconds, so it has closed by itself.
  Seconds(2.1);
  EXPECT_FALSE(AdScreen::Showing());
  ad.Show();  // used up: nothing happens
  Frames();
  EXPECT_EQ(openings, 1);
  EXPECT_FALSE(AdScreen::Showing());
}

TEST_F(AdMobTest, AdsThatCannotBeServedNeverOpen) {
  struct Case {
    const char* name;
    std::string unit;
    sdk::AdBehaviour behaviour;
    const char* logged;
  };
  // The three cases stop at different stages: the first gets no ad from its load, the second loads
  // but fails when shown, and the third is turned away before any load is requested of the
  // network. Show is called in all of them and must stay without effect.
  const Case cases[] = {
      {"no fill", "unit", {.fill = 0, .latency = 0}, "'unit': load failed: no fill"},
      {"failing show",
       "unit",
       {.latency = 0, .outcome = ShowOutcome::Failed},
       "'unit': show failed"},
      {"empty unit id", "", {.latency = 0}, "'': load rejected: empty id"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Debug::ClearCapture();
    SetBehaviour(AdNetwork::AdMob, AdFormat::Interstitial, c.behaviour);
    admob::InterstitialAd ad(c.unit);
    int openings = 0;
    ad.OnAdOpening().Add([&] { ++openings; });
    ad.LoadAd(Request());
    // Both waits give a wrongly queued opening time to arrive before the count is checked.
    Frames(2);
    ad.Show();
    Frames(2);
    EXPECT_EQ(openings, 0);
    EXPECT_FALSE(AdScreen::Showing());
    EXPECT_EQ(LogLinesWith(c.logged).size(), 1u);
  }
}

TEST_F(AdMobTest, ADefaultConstructedAdNeverLoads) {
  admob::InterstitialAd none;
  none.LoadAd(Request());
  // A default-constructed ad has an empty id, so it is rejected just like the empty unit id above.
  Frames();
  EXPECT_FALSE(none.IsLoaded());
  EXPECT_EQ(LogLinesWith("load rejected: empty id").size(), 1u);
}

TEST_F(AdMobTest, ARewardedAdPaysOnlyWhenItRunsToItsEnd) {
  struct Case {
    ShowOutcome outcome;
    int rewards;
  };
  for (Case c : {Case{ShowOutcome::Finished, 1}, Case{ShowOutcome::Skipped, 0}}) {
    SCOPED_TRACE(std::string(sdk::OutcomeName(c.outcome)));
    // The counter belongs to the fixture, so the reward from the Finished case would otherwise
    // carry over into the Skipped one.
    rewards_ = 0;
    SetBehaviour(AdNetwork::AdMob, AdFormat::Rewarded,
                 {.latency = 0, .length = 1, .outcome = c.outcome});
    auto ad = LoadedRewarded();
    ad.Show();
    Seconds(1.5);
    EXPECT_FALSE(AdScreen::Showing());
    EXPECT_EQ(rewards_, c.rewards);
  }
}

TEST_F(AdMobTest, AShownRewardedAdStillPaysAfterItsHolderRequestedTheNext) {
  auto held = LoadedRewarded("first");
  held.Show();
  held = admob::RewardedAd("second");  // the holder moves on; the first stays alive on screen
  held.LoadAd(Request());
  // One wait serves both ads: the first runs to its end and pays, and the second finishes loading
  // meanwhile. The reward handler of the replaced ad has to outlive the assignment for the count
  // to reach 1.
  Seconds(1.5);
  EXPECT_EQ(rewards_, 1);
  EXPECT_TRUE(held.IsLoaded());
  EXPECT_EQ(LogLinesWith("ads: AdMob rewarded 'first': user earned reward").size(), 1u);
}

TEST_F(AdMobTest, AFullScreenAdDoesNotShowOverAnother) {
  auto first = LoadedRewarded("first");
  auto second = LoadedRewarded("second");
  first.Show();
  second.Show();
  EXPECT_EQ(AdScreen::Showing()->id, "first");
  // A refused Show must not use up the load, unlike a Show that opens the ad.
  EXPECT_TRUE(second.IsLoaded());  // it keeps its load for later
  EXPECT_EQ(LogLinesWith("'second': show refused: another ad covers the screen").size(), 1u);
}

TEST_F(AdMobTest, ABannerAppearsOnceLoadedAndShownAndOpensEachTime) {
  SetBehaviour(AdNetwork::AdMob, AdFormat::Banner, {.latency = 1});
  admob::BannerView banner("banner-unit", AdSize::Leaderboard, AdPosition::BottomLeft);
  int openings = 0;
  banner.OnAdOpening().Add([&] { ++openings; });
  // Show only records the wish here. The banner appears when the load is answered after 1 second,
  // so it is absent at 0.5 and present at 1.1.
  banner.Show();  // before the load: waits for it
  banner.LoadAd(Request());
  Seconds(0.5);
  EXPECT_TRUE(AdScreen::Banners().empty());
  Seconds(0.6);
  ASSERT_EQ(AdScreen::Banners().size(), 1u);
  auto strip = AdScreen::Banners()[0];
  EXPECT_EQ(strip.id, "banner-unit");
  EXPECT_EQ(strip.height, 90);
  EXPECT_EQ(strip.anchor, sdk::BannerAnchor::BottomLeft);
  Frames();
  EXPECT_EQ(openings, 1);

  banner.Hide();
  EXPECT_TRUE(AdScreen::Banners().empty());
  // The banner keeps its load while hidden, so it comes back without another LoadAd and counts as
  // a second opening.
  banner.Show();
  Frames();
  EXPECT_EQ(openings, 2);

  // Destroy is final: the Show after it neither brings the strip back nor raises the count from 2.
  banner.Destroy();
  banner.Show();
  Frames();
  EXPECT_TRUE(AdScreen::Banners().empty());
  EXPECT_EQ(openings, 2);
}

TEST_F(AdMobTest, ABannerWithoutFillNeverOpens) {
  SetBehaviour(AdNetwork::AdMob, AdFormat::Banner, {.fill = 0, .latency = 0});
  admob::BannerView banner("banner-unit", AdSize::Banner, AdPosition::Top);
  int openings = 0;
  banner.OnAdOpening().Add([&] { ++openings; });
  banner.LoadAd(Request());
  banner.Show();
  // Long enough that a late opening would show up, since the load is answered with a latency of 0.
  Seconds(10);
  EXPECT_EQ(openings, 0);
  EXPECT_TRUE(AdScreen::Banners().empty());
}

TEST_F(AdMobTest, ABannerNobodyHoldsLeavesTheScreen) {
  {
    admob::BannerView banner("banner-unit", AdSize::Banner, AdPosition::Top);
    banner.LoadAd(Request());
    banner.Show();
    Frames(2);
    EXPECT_EQ(AdScreen::Banners().size(), 1u);
  }
  // Leaving the scope drops the last holder, and the strip goes at once, without Hide, Destroy or
  // another frame.
  EXPECT_TRUE(AdScreen::Banners().empty());
}

TEST_F(AdMobTest, TheStandardBannerIsFiftyHigh) {
  EXPECT_EQ(AdSize::Banner.height, 50);
  EXPECT_EQ(AdSize::Banner.width, 320);
}

TEST_F(AdMobTest, EveryLoadShowAndNotificationIsLogged) {
  auto ad = LoadedRewarded("unit-7");
  ad.Show();
  Seconds(1.5);
  for (const char* what :
       {"load requested", "loaded", "show", "opening", "closed: finished", "user earned reward"}) {
    // The prefix ends just before the message, so "loaded" does not also match the "load
    // requested" line.
    EXPECT_EQ(LogLinesWith(std::string("ads: AdMob rewarded 'unit-7': ") + what).size(), 1u)
        << what;
  }
}

}  // namespace
}  // namespace sw::testing
