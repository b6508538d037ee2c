/*
 * Checks when an ad may open and which hook its reward pays. The three cooldowns and the hook
 * waiting for a reward live in one state installed in the engine, so all pacing components share
 * them. A typical test starts the manager, adds a component, runs a second so that ads load, then
 * presses and reads the screen, the wallets or the message under the button. Tests that need a
 * cooldown under way write its remaining seconds directly.
 */
#include "game/ads/ad_pacing.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "ads_fixture.h"
#include "game/ads/auto_ad_show.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/sdk/ad_screen.h"
#include "platform/ui/text.h"

namespace stackway::test {
namespace {

using sw::sdk::AdFormat;
using sw::sdk::AdScreen;

class PacingTest : public AdsTest {
 protected:
  // Both formats use AdMob, which is why the tests below count AdMob loads and look for its name
  // in the log.
  void SetUp() override {
    AdsTest::SetUp();
    UseNetwork(AdFormat::Interstitial, "AdMob");
    UseNetwork(AdFormat::Rewarded, "AdMob");
  }
};

TEST_F(PacingTest, InterstitialCooldownGatesOnlyCallsThatDoNotOpenDirectly) {
  StartManager();
  AdPacing* show = StartShow(nullptr);
  Run(1);
  show->ShowInterstitial(false);
  ASSERT_TRUE(AdScreen::Showing()) << "the cooldown starts open";
  Run(10);  // the ad has closed and the next one has loaded
  ASSERT_FALSE(AdScreen::Showing());
  show->ShowInterstitial(false);
  EXPECT_FALSE(AdScreen::Showing()) << "10 s after the last one";
  // The same press as the refused one just before, with only the flag changed, so the ad opens
  // because of the flag and not because time has passed.
  show->ShowInterstitial(true);
  EXPECT_TRUE(AdScreen::Showing()) << "opening directly ignores the cooldown";
}

TEST_F(PacingTest, AutoAdShowAsksAtOncePastTheCooldown) {
  StartManager();
  Run(1);
  // Set after the second that loads the ad, so 20 s are still left when the component asks and the
  // cooldown would refuse an ordinary request.
  ads->cooldowns.interstitialRemaining = 20;
  sw::GameObject::Create("Auto")->AddComponent<AutoAdShow>();
  engine->Frame();
  EXPECT_TRUE(AdScreen::Showing());
}

TEST_F(PacingTest, CooldownsRunInGameTimeAndStopJustBelowZero) {
  ads->cooldowns.interstitialRemaining = 2;
  ads->cooldowns.rewardedRemaining = 1;
  ads->cooldowns.levelRewardRemaining = 1;
  StartShow(nullptr);
  Run(0.5);
  EXPECT_NEAR(ads->cooldowns.interstitialRemaining, 1.5, 0.02);
  EXPECT_NEAR(ads->cooldowns.rewardedRemaining, 0.5, 0.02);

  sw::Time::timeScale(0);
  Run(5);
  EXPECT_NEAR(ads->cooldowns.interstitialRemaining, 1.5, 0.02) << "paused play holds the cooldowns";
  sw::Time::timeScale(1);
  Run(3);
  for (float remain : {ads->cooldowns.interstitialRemaining, ads->cooldowns.rewardedRemaining,
                       ads->cooldowns.levelRewardRemaining}) {
    // A cooldown stops counting once it has fallen below zero. Left to run, the shorter ones would
    // stand near -2.5 after these 3 s; instead each one overshoots by less than 0.02.
    EXPECT_LT(remain, 0);
    EXPECT_GT(remain, -0.02f);
  }
}

// Each component takes the elapsed time off the same number, so two of them use up 2 s in one
// second and 10 falls to 8. Adding a pacing component to a scene therefore shortens the waits for
// all of them.
TEST_F(PacingTest, EveryLoadedPacingComponentCountsTheSharedCooldowns) {
  ads->cooldowns.interstitialRemaining = 10;
  StartShow(nullptr);
  StartShow(nullptr);
  Run(1);
  EXPECT_NEAR(ads->cooldowns.interstitialRemaining, 8, 0.05);
}

TEST_F(PacingTest, TheLaterPressDecidesWhichHookTheRewardPays) {
  StartManager();
  Wallet* garage = NewWallet("Garage");
  Wallet* skip = NewWallet("Skip");
  AdPacing* garageButton = StartShow(garage);
  // The second wallet is paid by the hook for skipping a level, the first by the ordinary reward
  // hook.
  AdPacing* skipButton = StartShow(nullptr, skip);
  Run(1);
  garageButton->ShowRewarded();  // this ad goes on screen
  // Pressed while the first ad is still on screen. The press moves the waiting hook to this
  // button, so the one ad pays the skip wallet and the garage gets nothing.
  skipButton->ShowRewardedNextLevel();
  Run(2);
  EXPECT_EQ(garage->paid, 0);
  EXPECT_EQ(skip->paid, 1);
}

TEST_F(PacingTest, AComponentThatTakesTheHookAtStartGetsTheRewardUnderWay) {
  StartManager();
  Wallet* first = NewWallet();
  AdPacing* button = StartShow(first);
  Run(1);
  button->ShowRewarded();
  // Starting is enough to take over: this component is never pressed, yet it becomes the current
  // one and the ad already on screen pays its wallet.
  AdPacing* later = StartRewardedShow();
  EXPECT_EQ(ads->pacing.get(), later);
  Run(2);
  EXPECT_EQ(first->paid, 0);
  EXPECT_EQ(later->GetComponent<Wallet>()->paid, 1);
}

TEST_F(PacingTest, WithoutARewardedAdTheHookStaysAndNothingIsShown) {
  // With a fill of 0 no ad becomes ready, and the one second run below outlasts the latency, so
  // the press comes after the request has been answered.
  SetBehaviour(sw::sdk::AdNetwork::AdMob, AdFormat::Rewarded, {.fill = 0, .latency = 0.5});
  AdsManager* manager = StartManager();
  Wallet* wallet = NewWallet();
  AdPacing* button = StartShow(wallet);
  Run(1);
  button->ShowRewarded();
  EXPECT_FALSE(AdScreen::Showing());
  // The press takes the hook before it is known whether an ad can be shown, and a missing ad does
  // not give it back. A press during the cooldown, tested below, leaves the hook alone.
  EXPECT_EQ(manager->watchedRewarded, HookRef(*button, button->rewardEvent));
  EXPECT_EQ(LogLinesWith("No ad ready to show on AdMob").size(), 1u);
}

// The text of the wait message under `button`, or "" when none shows.
std::string Message(const AdPacing& button) {
  // Besides returning the text, this checks that there is exactly one message and that it sits at
  // the button's own position. A child without a text gives "(no label)", so it is not mistaken
  // for no message at all.
  const sw::Transform& t = button.transform();
  if (t.childCount() == 0) return "";
  EXPECT_EQ(t.childCount(), 1u);
  EXPECT_EQ(t.GetChild(0)->localPosition(), sw::Vector3{});
  const sw::Text* label = t.GetChild(0)->gameObject().GetComponentInChildren<sw::Text>();
  return label ? label->text() : "(no label)";
}

TEST_F(PacingTest, WhileTheRewardCoolsDownAMessageTellsTheWholeSecondsLeftForOneSecond) {
  ads->cooldowns.rewardedSeconds = 20;
  AdsManager* manager = StartManager();
  Wallet* wallet = NewWallet();
  AdPacing* button = StartShow(wallet);
  Run(1);
  HookRef before = manager->watchedRewarded;
  // The seconds are cut down and not rounded: 12.9 is shown as 12.
  ads->cooldowns.rewardedRemaining = 12.9f;
  button->ShowRewarded();
  EXPECT_EQ(Message(*button), "Wait 12 seconds for reward!");
  EXPECT_FALSE(AdScreen::Showing());
  EXPECT_EQ(manager->watchedRewarded, before) << "the hook is not taken";
  EXPECT_EQ(AdMobLoads(AdFormat::Rewarded), 1u) << "no ad asked for";
  Run(0.9);
  // The text is fixed when the message appears. About 12 s are left by now, but the message does
  // not count down and goes after its one second.
  EXPECT_EQ(Message(*button), "Wait 12 seconds for reward!");
  Run(0.2);
  EXPECT_EQ(Message(*button), "");
  EXPECT_EQ(wallet->paid, 0);
}

TEST_F(PacingTest, LevelSkipCooldownRestartsWhenItsRewardPays) {
  ads->cooldowns.levelRewardSeconds = 8;
  StartManager();
  Wallet* skip = NewWallet();
  AdPacing* button = StartShow(nullptr, skip);
  Run(1);
  button->ShowRewardedNextLevel();
  Run(2);
  EXPECT_EQ(skip->paid, 1);
  EXPECT_GT(ads->cooldowns.levelRewardRemaining, 6);
  EXPECT_LE(ads->cooldowns.rewardedRemaining, 0) << "the reward cooldown restarts at its own 0";

  Run(1);  // about 2 s after the payment
  button->ShowRewardedNextLevel();
  // Of the 8 s about 2 have passed since the payment, so a little over 6 remain and the message
  // shows 6.
  EXPECT_EQ(Message(*button), "Wait 6 seconds to skip level");
  Run(2);
  EXPECT_EQ(skip->paid, 1) << "asked again while it cools down";
}

TEST_F(PacingTest, TheAdsStateLivesAndDiesWithItsEngine) {
  ads->cooldowns.rewardedRemaining = 12;
  StartManager();
  ASSERT_TRUE(ads->manager);

  // The old engine goes before the new one is built; assigning alone would construct the second
  // while the first still existed.
  engine.reset();
  engine = std::make_unique<sw::Engine>();  // a new app run
  try {
    (void)AdsState::Current();
    FAIL() << "an engine without the ads' state has none to give";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "AdsState is not installed in the engine");
  }
  // Installing makes the state reachable through Current, and nothing carries over from the first
  // engine: no manager, and 0 where 12 s were left.
  AdsState& fresh = engine->Install<AdsState>();
  EXPECT_EQ(&AdsState::Current(), &fresh);
  EXPECT_FALSE(fresh.manager);
  EXPECT_EQ(fresh.cooldowns.rewardedRemaining, 0);
}

}  // namespace
}  // namespace stackway::test
