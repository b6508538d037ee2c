// What the two networks' notifications do: rewards paid into the hook in force, the cooldowns
// restarted, errors and late rewards logged while play goes on.
#include <gtest/gtest.h>

#include <tuple>

#include "ads_fixture.h"
#include "game/ads/admob_ads.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/sdk/ad_screen.h"

namespace stackway::test {
namespace {

using sw::sdk::AdFormat;
using sw::sdk::AdNetwork;
using sw::sdk::AdScreen;
using sw::sdk::ShowOutcome;

const char* NetworkId(AdNetwork network) {
  return network == AdNetwork::AdMob ? "AdMob" : "UnityAds";
}

// The parameters cross both networks with three outcomes, giving six cases that share one body.
// The expected payment is worked out from the outcome alone, so the two networks must behave
// alike.
class RewardOutcomeTest : public AdsTest,
                          public ::testing::WithParamInterface<std::tuple<AdNetwork, ShowOutcome>> {
};

TEST_P(RewardOutcomeTest, OnlyAFinishedAdPaysAndRestartsTheCooldown) {
  auto [network, outcome] = GetParam();
  UseNetwork(AdFormat::Rewarded, NetworkId(network));
  // With these times Run(1) covers the 0.5 s load, and Run(2) covers the 1 s ad together with the
  // notification that follows it.
  SetBehaviour(network, AdFormat::Rewarded,
               {.fill = 1, .latency = 0.5, .length = 1, .outcome = outcome});
  ads->cooldowns.rewardedSeconds = 5;
  StartManager();
  Wallet* wallet = NewWallet();
  AdPacing* button = StartShow(wallet);
  Run(1);
  button->ShowRewarded();
  Run(2);
  bool finished = outcome == ShowOutcome::Finished;
  EXPECT_EQ(wallet->paid, finished ? 1 : 0);
  // A paid reward arrives about 1 s into the 2 s run, so roughly 4 of the 5 seconds are left. A
  // cooldown restarted at the show would be down to about 3, so the bound of 3 also tells the two
  // moments apart.
  if (finished)
    EXPECT_GT(ads->cooldowns.rewardedRemaining, 3) << "restarted at Time_reward when paid";
  else
    EXPECT_LE(ads->cooldowns.rewardedRemaining, 0) << "left as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Networks, RewardOutcomeTest,
    ::testing::Combine(::testing::Values(AdNetwork::AdMob, AdNetwork::UnityAds),
                       ::testing::Values(ShowOutcome::Finished, ShowOutcome::Skipped,
                                         ShowOutcome::Failed)));

using AdapterTest = AdsTest;

TEST_F(AdapterTest, AnAdMobRewardReportedTwicePaysTwice) {
  AdsManager* manager = StartManager();
  Wallet* wallet = NewWallet();
  AdPacing* button = StartShow(wallet);
  // The hook in force is set by hand and the handler called directly, so no ad has to load or run.
  // The first payment leaves the hook in place, which is why the second report pays again.
  manager->watchedRewarded = {*button, button->rewardEvent};
  AdmobAds admob(*ads);
  admob.HandleRewardBasedVideoRewarded({"coins", 10});
  admob.HandleRewardBasedVideoRewarded({"coins", 10});
  EXPECT_EQ(wallet->paid, 2);
}

TEST_F(AdapterTest, InterstitialCooldownRestartsAtTheShowAndAgainWhenTheNetworkReportsIt) {
  // Both passes share one manager, because a second one would remove itself. Switching the
  // settings between passes works because the show picks its network from the current ids.
  for (AdNetwork network : {AdNetwork::AdMob, AdNetwork::UnityAds}) {
    SCOPED_TRACE(NetworkId(network));
    UseNetwork(AdFormat::Interstitial, NetworkId(network));
    AdsManager* manager = ads->manager ? ads->manager.get() : StartManager();
    Run(1);
    manager->ShowInterstitial();
    EXPECT_EQ(ads->cooldowns.interstitialRemaining, 30);
    // Without this marker the last check would pass on the 30 already set by the show. Going from
    // 3 back to 30 proves that the notification restarts the cooldown itself.
    ads->cooldowns.interstitialRemaining = 3;  // no AdPacing is loaded: nothing counts it down
    Run(2);                                    // AdMob reports the opening, Unity the finish
    EXPECT_EQ(ads->cooldowns.interstitialRemaining, 30);
    EXPECT_FALSE(AdScreen::Showing());
  }
}

TEST_F(AdapterTest, UnityErrorIsLoggedAndPlayGoesOn) {
  // The id has to be emptied before StartManager, since the networks are initialised during the
  // start.
  Settings().unityAdsConfig.androidConfig.app_id = "";
  // UnityAds is made the primary so that the show has to get past the network that failed before
  // it reaches AdMob.
  UseNetwork(AdFormat::Interstitial, "Both", "UnityAds");
  AdsManager* manager = StartManager();
  Run(1);
  EXPECT_EQ(LogLinesWith("UnityAds Error: initialise rejected: empty game id").size(), 1u);
  manager->ShowInterstitial();
  EXPECT_EQ(AdScreen::Showing()->network, AdNetwork::AdMob) << "AdMob still serves";
}

TEST_F(AdapterTest, UnityNotificationsAreLogged) {
  UseNetwork(AdFormat::Interstitial, "UnityAds");
  AdsManager* manager = StartManager();
  Run(1);
  EXPECT_EQ(LogLinesWith("UnityAds Ready").size(), 3u) << "one per placement";
  manager->ShowInterstitial();
  // Six frames are enough for the start notification while the 1 s ad is still on screen.
  Run(0.1);
  EXPECT_EQ(LogLinesWith("UnityAds Start").size(), 1u);
}

TEST_F(AdapterTest, ARewardAfterItsScreenWasLeftPaysNothingAndPlayGoesOn) {
  UseNetwork(AdFormat::Rewarded, "AdMob");
  StartManager();
  Wallet* wallet = NewWallet("Kept");
  sw::DontDestroyOnLoad(&wallet->gameObject());  // alive, so only the guard keeps it unpaid
  AdPacing* button = StartShow(wallet);
  Run(1);
  button->ShowRewarded();
  // The scene changes while the ad is up, so the button goes with its scene before the reward
  // arrives.
  sw::SceneManager::LoadScene("second");
  Run(2);
  EXPECT_EQ(wallet->paid, 0);
  EXPECT_EQ(LogLinesWith("Reward arrived after its screen was left: nothing paid").size(), 1u);

  // No wait for a load is needed here: a new ad was requested after the first show and filled
  // during the 2 s run. The count going from 0 to 1 also shows that the late reward was not held
  // over and paid now.
  StartShow(wallet)->ShowRewarded();
  Run(2);
  EXPECT_EQ(wallet->paid, 1) << "the next screen's reward pays";
}

TEST_F(AdapterTest, NotificationsAfterTheManagerIsGoneAreDropped) {
  for (AdNetwork network : {AdNetwork::AdMob, AdNetwork::UnityAds}) {
    SCOPED_TRACE(NetworkId(network));
    UseNetwork(AdFormat::Rewarded, NetworkId(network));
    ads->cooldowns.rewardedSeconds = 5;
    // Starting from 0 makes the later check meaningful, because a restart would set the cooldown
    // to 5.
    ads->cooldowns.rewardedRemaining = 0;
    AdsManager* manager = StartManager();
    Run(1);
    manager->ShowRewarded();
    // The manager is destroyed with its ad still running. That also empties ads->manager, so the
    // next pass can start a manager of its own.
    sw::Destroy(&manager->gameObject());
    Run(2);  // the reward arrives for an adapter that is gone
    EXPECT_EQ(ads->cooldowns.rewardedRemaining, 0) << "no payment, no restart";
    EXPECT_FALSE(ads->manager);
  }
}

class BareContentTest : public AdsTest {
 protected:
  std::filesystem::path ContentDir() const override {
    return std::filesystem::path(ADS_FIXTURES) / "bare";
  }
};

TEST_F(BareContentTest, WithoutTheAssetNoAdIsRequestedWithEmptyIds) {
  AdsManager* manager = StartManager();
  EXPECT_EQ(LogLinesWith("Creating Resources/MoAdsSetting.asset").size(), 1u);
  // The ids name both networks while the placements stay empty. The shows therefore get past the
  // choice of network and have to be stopped by the check for an empty id.
  UseNetwork(AdFormat::Interstitial, "Both");
  UseNetwork(AdFormat::Rewarded, "Both");
  manager->ShowInterstitial();
  manager->ShowRewarded();
  Run(1);
  EXPECT_FALSE(AdScreen::Showing());
  EXPECT_TRUE(LogLinesWith("load requested").empty());
  EXPECT_TRUE(LogLinesWith("rejected: empty id").empty()) << "nothing reached AdMob";
  EXPECT_TRUE(LogLinesWith("rejected: empty placement").empty()) << "nor Unity";
  EXPECT_EQ(LogLinesWith("AdMob interstitial: no id in MoAdsSetting").size(), 1u);
}

}  // namespace
}  // namespace stackway::test
