/*
 * Checks how the manager routes requests and shows to AdMob or UnityAds, falls back when one has
 * nothing, and keeps a single instance alive across scenes. The tests set the network ids and the
 * ads' behaviour, start the manager and let frames run, then compare the ad screen, the cooldowns
 * and the log with what is expected. Banner tests depend on precise timing: a retry after 5 s and
 * a switch 1 s later, both in game time. Settings that steer the start must be in place before
 * StartManager.
 */
#include "game/ads/ads_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <tuple>

#include "ads_fixture.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/sdk/ad_screen.h"

namespace stackway::test {
namespace {

using sw::sdk::AdFormat;
using sw::sdk::AdNetwork;
using sw::sdk::AdScreen;

// No ad on screen becomes nullopt, so one comparison covers both "this network" and "nothing
// shown".
std::optional<AdNetwork> ShowingOn() {
  auto ad = AdScreen::Showing();
  return ad ? std::optional(ad->network) : std::nullopt;
}

// One row of the routing table. The first two fields go into the settings as they stand, and the
// last two are the results expected for interstitial and rewarded alike.
struct Choice {
  const char* network;
  const char* primary;
  bool admobAsked;                 // AdMob loads the format
  std::optional<AdNetwork> shown;  // where a show goes when both networks have an ad
};

// The network a format's id names, exactly as written.
const Choice kChoices[] = {
    {"None", "AdMob", false, std::nullopt},
    {"none", "AdMob", false, std::nullopt},
    {"admob", "AdMob", false, std::nullopt},
    {"both", "AdMob", false, std::nullopt},
    {"", "AdMob", false, std::nullopt},
    {"AdMob", "UnityAds", true, AdNetwork::AdMob},
    {"UnityAds", "AdMob", false, AdNetwork::UnityAds},
    {"Both", "AdMob", true, AdNetwork::AdMob},
    {"Both", "UnityAds", true, AdNetwork::UnityAds},
    {"Both", "", true, AdNetwork::UnityAds},
    {"Both", "admob", true, AdNetwork::UnityAds},
};

class NetworkChoiceTest : public AdsTest,
                          public ::testing::WithParamInterface<std::tuple<Choice, AdFormat>> {};

// Runs each of the 11 rows for two formats, 22 cases in all. Spelling matters: "both" asks nobody,
// and a primary of "admob" or "" under "Both" leads to UnityAds, because only an exact "AdMob"
// selects AdMob.
TEST_P(NetworkChoiceTest, RequestsAndShowsGoWhereTheFormatsIdSays) {
  auto [choice, format] = GetParam();
  UseNetwork(format, choice.network, choice.primary);
  AdsManager* manager = StartManager();
  Run(1);
  EXPECT_EQ(AdMobLoads(format), choice.admobAsked ? 1u : 0u);

  if (format == AdFormat::Interstitial)
    manager->ShowInterstitial();
  else
    manager->ShowRewarded();
  EXPECT_EQ(ShowingOn(), choice.shown);
  // AdMob is asked again even when the other network showed the ad. For "Both" with UnityAds
  // first, the load at the start and the one after the show make 2, though AdMob's own ad was
  // never used.
  EXPECT_EQ(AdMobLoads(format), choice.admobAsked ? 2u : 0u) << "requested again after a show";
  // A format switched off by its id is not reported as a failure to find an ad, so this holds for
  // the "None" rows too.
  EXPECT_TRUE(LogLinesWith("No ad ready").empty());
}

std::string ChoiceName(const ::testing::TestParamInfo<std::tuple<Choice, AdFormat>>& info) {
  auto [choice, format] = info.param;
  std::string name = std::string(sw::sdk::FormatName(format)) + "_" + choice.network + "_" +
                     choice.primary + "_" + std::to_string(info.index);
  // Test names may hold only letters, digits and underscores. The index keeps them distinct
  // whatever gets replaced: the row with an empty network and the interstitial format becomes
  // "interstitial__AdMob_8". The cast is needed because isalnum is undefined for negative char
  // values.
  for (char& c : name)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Formats, NetworkChoiceTest,
                         ::testing::Combine(::testing::ValuesIn(kChoices),
                                            ::testing::Values(AdFormat::Interstitial,
                                                              AdFormat::Rewarded)),
                         ChoiceName);

// The function is static and works on its two strings alone, so no fixture or engine is needed.
TEST(CheckAdNetworkTest, MatchesTheNetworkOrBothExactly) {
  EXPECT_TRUE(AdsManager::CheckAdNetwork("AdMob", "AdMob"));
  EXPECT_TRUE(AdsManager::CheckAdNetwork("Both", "AdMob"));
  EXPECT_TRUE(AdsManager::CheckAdNetwork("Both", "UnityAds"));
  EXPECT_FALSE(AdsManager::CheckAdNetwork("UnityAds", "AdMob"));
  EXPECT_FALSE(AdsManager::CheckAdNetwork("BOTH", "AdMob"));
  EXPECT_FALSE(AdsManager::CheckAdNetwork("None", "AdMob"));
}

using FallbackTest = AdsTest;

TEST_F(FallbackTest, InterstitialGoesToTheOtherNetworkWhenThePrimaryHasNone) {
  UseNetwork(AdFormat::Interstitial, "Both", "AdMob");
  // A fill of 0 makes the load come back empty after 0.5 s, so by the time of the show AdMob has
  // answered and has nothing.
  SetBehaviour(AdNetwork::AdMob, AdFormat::Interstitial, {.fill = 0, .latency = 0.5});
  AdsManager* manager = StartManager();
  Run(1);
  manager->ShowInterstitial();
  EXPECT_EQ(ShowingOn(), AdNetwork::UnityAds);
  EXPECT_EQ(ads->cooldowns.interstitialRemaining, 30)
      << "the showing network restarts the cooldown";
}

TEST_F(FallbackTest, InterstitialWithBothNetworksEmptyShowsNothingAndAsksAgain) {
  UseNetwork(AdFormat::Interstitial, "Both", "UnityAds");
  SetBehaviour(AdNetwork::AdMob, AdFormat::Interstitial, {.fill = 0, .latency = 0.5});
  SetBehaviour(AdNetwork::UnityAds, AdFormat::Interstitial, {.fill = 0, .latency = 0.5});
  AdsManager* manager = StartManager();
  Run(1);
  // Drops the loads made at the start. Without this the AdMob count below would be 2, and the
  // Unity line could come from the start instead of the show.
  sw::Debug::ClearCapture();
  manager->ShowInterstitial();
  EXPECT_FALSE(AdScreen::Showing());
  EXPECT_FALSE(LogLinesWith("ads: UnityAds interstitial 'interstitial': load requested").empty())
      << "Unity was asked (and, having nothing, loads again)";
  EXPECT_EQ(AdMobLoads(AdFormat::Interstitial), 1u) << "a new interstitial is requested";
  EXPECT_EQ(LogLinesWith("No ad ready to show on Both").size(), 1u);
  EXPECT_EQ(ads->cooldowns.interstitialRemaining, 0) << "no cooldown without an ad";
}

// The hook set by the button has to survive the change of network: AdMob is tried first, but the
// payment comes from the notification that UnityAds sends.
TEST_F(FallbackTest, RewardedGoesToTheOtherNetworkAndItsFinishPays) {
  UseNetwork(AdFormat::Rewarded, "Both", "AdMob");
  SetBehaviour(AdNetwork::AdMob, AdFormat::Rewarded, {.fill = 0, .latency = 0.5});
  StartManager();
  Wallet* wallet = NewWallet();
  AdPacing* button = StartShow(wallet);
  Run(1);
  button->ShowRewarded();
  EXPECT_EQ(ShowingOn(), AdNetwork::UnityAds);
  Run(2);
  EXPECT_EQ(wallet->paid, 1);
}

class BannerTest : public AdsTest {
 protected:
  // Banner on "Both" with AdMob first, shown at start; the AdMob banner never fills.
  AdsManager* StartWithSilentAdMob() {
    UseNetwork(AdFormat::Banner, "Both", "AdMob");
    Settings().adMobConfig.androidConfig.showBannerOnStart = true;
    SetBehaviour(AdNetwork::AdMob, AdFormat::Banner, {.fill = 0, .latency = 0.5});
    return StartManager();
  }
  // Counts show attempts made while the banner has no ad, which is how a repeated show becomes
  // visible when nothing ever reaches the screen.
  static size_t AdMobBannerShows() {
    return LogLinesWith("ads: AdMob banner 'admob-banner': show: waits for its load").size();
  }
  static bool UnityBannerUp() {
    for (const auto& strip : AdScreen::Banners())
      if (strip.network == AdNetwork::UnityAds) return true;
    return false;
  }
};

// The checks straddle each deadline. At 4.9 s there has been one show and at 5.1 s two; at 5.9 s
// the Unity banner is still down, and at 6.1 s it is up.
TEST_F(BannerTest, BothWithASilentPrimaryShowsItAgainAfter5sThenSwitchesAfter1s) {
  AdsManager* manager = StartWithSilentAdMob();
  Run(4.9);
  EXPECT_EQ(AdMobBannerShows(), 1u);
  Run(0.2);
  EXPECT_EQ(AdMobBannerShows(), 2u) << "shown again 5 s after the first show";
  Run(0.8);
  EXPECT_FALSE(UnityBannerUp());
  EXPECT_EQ(manager->HeightBannerAd(), 0);
  Run(0.2);
  EXPECT_FALSE(LogLinesWith("ads: AdMob banner 'admob-banner': hidden").empty());
  EXPECT_TRUE(UnityBannerUp()) << "1 s later the other network's banner";
  EXPECT_EQ(manager->HeightBannerAd(), 200);

  manager->HideBanner();  // still addresses the primary
  // One of the two lines comes from the switch at 6 s and the other from this HideBanner call. The
  // Unity banner stays up because the call doesn't reach it.
  EXPECT_EQ(LogLinesWith("ads: AdMob banner 'admob-banner': hidden").size(), 2u);
  EXPECT_TRUE(UnityBannerUp());
}

TEST_F(BannerTest, TheFallbackRoutineStandsStillWhilePlayIsPaused) {
  AdsManager* manager = StartWithSilentAdMob();
  // Ten seconds of real time would cover both waits, 5 s and 1 s, if the routine used real time.
  // With the scale at 0 its clock stands still, and it needs the full 6 s once play resumes.
  sw::Time::timeScale(0);
  Run(10);
  EXPECT_EQ(AdMobBannerShows(), 1u);
  EXPECT_FALSE(UnityBannerUp());
  sw::Time::timeScale(1);
  Run(6.1);
  EXPECT_TRUE(UnityBannerUp());
  EXPECT_EQ(manager->HeightBannerAd(), 200);
}

TEST_F(BannerTest, AdMobAloneHasNoFallbackAndAStandardHeight) {
  UseNetwork(AdFormat::Banner, "AdMob");
  Settings().adMobConfig.androidConfig.showBannerOnStart = true;
  Settings().adMobConfig.androidConfig.banner_size = AdsSettings::BannerSize::Leaderboard;
  AdsManager* manager = StartManager();
  Run(1);
  ASSERT_EQ(AdScreen::Banners().size(), 1u);
  EXPECT_EQ(AdScreen::Banners()[0].width, 728) << "the leaderboard is shown";
  EXPECT_EQ(manager->HeightBannerAd(), 50) << "but the standard height is reported";

  // The behaviour must change before RequestBanner, since it is the new load that has to come back
  // empty. The banner that filled earlier would otherwise keep its height of 50.
  SetBehaviour(AdNetwork::AdMob, AdFormat::Banner, {.fill = 0, .latency = 0.5});
  manager->RequestBanner();  // a new banner that never fills
  manager->ShowBanner();
  EXPECT_EQ(manager->HeightBannerAd(), 0);
  // The explicit ShowBanner above has already logged an attempt, so the count is taken after it,
  // and only an automatic repeat could raise it. The 10 s that follow are well past the 6 s of the
  // fallback.
  size_t shows = AdMobBannerShows();
  Run(10);
  EXPECT_EQ(AdMobBannerShows(), shows) << "no routine shows it again";
  EXPECT_FALSE(UnityBannerUp());
}

// The placement takes 0.5 s to load, so the show at the start finds nothing. The next attempt
// comes 5 s later, which is why the banner is missing at 4.9 s and up at 5.1 s although it was
// ready long before.
TEST_F(BannerTest, UnityAloneRetriesItsBannerUntilThePlacementIsReady) {
  UseNetwork(AdFormat::Banner, "UnityAds");
  Settings().unityAdsConfig.androidConfig.showBannerOnStart = true;
  AdsManager* manager = StartManager();
  Run(4.9);
  EXPECT_FALSE(UnityBannerUp()) << "the network was not ready at start";
  EXPECT_EQ(manager->HeightBannerAd(), 0);
  Run(0.2);
  EXPECT_TRUE(UnityBannerUp());
  EXPECT_EQ(manager->HeightBannerAd(), 200);
}

TEST_F(BannerTest, NoneAsksNobodyEvenWithTheShowAtStartFlags) {
  UseNetwork(AdFormat::Banner, "None");
  Settings().adMobConfig.androidConfig.showBannerOnStart = true;
  Settings().unityAdsConfig.androidConfig.showBannerOnStart = true;
  AdsManager* manager = StartManager();
  // Seven seconds outlast the 5 s retry and the 1 s switch, so a routine started by mistake would
  // have shown itself.
  Run(7);
  EXPECT_TRUE(AdScreen::Banners().empty());
  EXPECT_EQ(AdMobLoads(AdFormat::Banner), 0u);
  EXPECT_TRUE(LogLinesWith("ads: AdMob banner").empty());
  EXPECT_TRUE(LogLinesWith("ads: UnityAds banner 'banner': shown").empty());
  EXPECT_EQ(manager->HeightBannerAd(), 0);
}

using ManagerLifeTest = AdsTest;

TEST_F(ManagerLifeTest, TheFirstManagerStaysAcrossScenesAndALaterOneRemovesItself) {
  AdsManager* first = StartManager();
  EXPECT_EQ(ads->manager.get(), first);
  sw::SceneManager::LoadScene("second");
  engine->Frame();
  ASSERT_EQ(ads->manager.get(), first);

  // A Ref turns empty when its object is destroyed, so both can be tested after the frame in which
  // the later manager removes itself. A raw pointer would dangle there.
  sw::Ref<sw::GameObject> later = sw::GameObject::Create("LaterAds");
  sw::Ref<AdsManager> copy = later->AddComponent<AdsManager>();
  engine->Frame();
  EXPECT_FALSE(copy);
  EXPECT_TRUE(later) << "only the component goes";
  EXPECT_EQ(ads->manager.get(), first);
  EXPECT_EQ(LogLinesWith("initialise game").size(), 1u) << "the networks start once";
}

TEST_F(ManagerLifeTest, AFailedStartIsLoggedAndPassedOn) {
  AdsManager* manager = StartManager();
  // The start is passed in as a function, which lets a failure be forced without a network. The
  // exception must reach the caller as well as the log, so swallowing it after logging would fail
  // here.
  EXPECT_THROW(manager->StartAds([] { throw std::runtime_error("no network"); }),
               std::runtime_error);
  EXPECT_EQ(LogLinesWith("Ads not begin").size(), 1u);
}

}  // namespace
}  // namespace stackway::test
