/*
 * Checks the values the ad settings hand out, first on the fixture's content and then on the
 * content the game ships with. The first test changes settings in memory to see which platform's
 * fields are read. The shipped tests load the real asset and template, so they fail when the
 * content is edited in a way the ads can't use.
 */
#include "game/ads/ads_settings.h"

#include <gtest/gtest.h>

#include "ads_fixture.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/sdk/ad_settings.h"
#include "platform/ui/text.h"

namespace stackway::test {
namespace {

using AdsSettingsTest = AdsTest;

TEST_F(AdsSettingsTest, EveryPlatformValueIsTheAndroidOne) {
  AdsSettings& s = Settings();
  // The iOS fields get values that differ from the Android ones, so an accessor reading the wrong
  // side would be noticed.
  s.iosSettings = {"UnityAds", "UnityAds", "UnityAds"};
  s.bothSettings.iosPrimary = {"UnityAds", "UnityAds", "UnityAds"};
  s.adMobConfig.iosConfig.bannerId = "ios-banner";
  s.adMobConfig.iosConfig.showBannerOnStart = true;
  s.adMobConfig.iosConfig.banner_size = AdsSettings::BannerSize::Leaderboard;
  s.unityAdsConfig.iosConfig.app_id = "ios-game";

  EXPECT_EQ(s.CurrentPlatformSettings().banner_id, "None");
  EXPECT_EQ(s.bothSettings.PrimaryBanner(), "AdMob");
  EXPECT_EQ(s.bothSettings.PrimaryReward(), "AdMob");
  EXPECT_EQ(s.adMobConfig.BannerPlacement(), "admob-banner");
  EXPECT_FALSE(s.adMobConfig.ShowBannerOnAppStart());
  EXPECT_EQ(s.adMobConfig.BannerSize(), AdsSettings::BannerSize::Banner);
  EXPECT_EQ(s.unityAdsConfig.GameId(), "unity-game");
  // The Android value is the first argument, so swapping the order at a call would select the iOS
  // one.
  EXPECT_EQ(AdsSettings::ReturnPlatformValues(1, 2), 1);
}

class ShippedAdSettingsTest : public AdsTest {
 protected:
  std::filesystem::path ContentDir() const override { return {}; }  // the game's content/
};

TEST_F(ShippedAdSettingsTest, LoadsWithTheNetworksAndIdsTheGameShipsWith) {
  const AdsSettings& s = ConfigAsset<AdsSettings>();
  EXPECT_EQ(s.name(), "MoAdsSetting");
  // This line is logged when the asset is missing and a default one is created. Its absence shows
  // that the values below come from the shipped asset.
  EXPECT_TRUE(LogLinesWith("Creating Resources").empty());
  const auto& ids = s.CurrentPlatformSettings();
  EXPECT_EQ(ids.banner_id, "AdMob");
  EXPECT_EQ(ids.interstitial_id, "Both");
  EXPECT_EQ(ids.rewarded_id, "Both");
  EXPECT_EQ(s.bothSettings.PrimaryInterstitial(), "AdMob");
  EXPECT_EQ(s.bothSettings.PrimaryReward(), "AdMob");
  EXPECT_TRUE(s.adMobConfig.ShowBannerOnAppStart()) << "the banner's only caller is the start";

  for (const std::string* id :
       {&s.adMobConfig.BannerPlacement(), &s.adMobConfig.InterstitialPlacement(),
        &s.adMobConfig.RewardPlacement(), &s.unityAdsConfig.GameId()})
    EXPECT_FALSE(id->empty());
  // The Unity placements are ones the network knows.
  sw::sdk::AdSettings network = sw::sdk::AdSettings::Load(engine->contentDir(), {});
  // The placements are checked against the list loaded from the shipped content, not against the
  // short one that SetUp put in use. A placement renamed in the asset alone would fail here.
  for (const std::string* placement :
       {&s.unityAdsConfig.BannerPlacement(), &s.unityAdsConfig.InterstitialPlacement(),
        &s.unityAdsConfig.RewardPlacement()})
    EXPECT_TRUE(network.unityPlacements.contains(*placement)) << *placement;
}

TEST_F(ShippedAdSettingsTest, ThePacingTemplateCarriesItsWaitMessage) {
  sw::GameObject* ads = sw::Resources::LoadTemplate("AdsShow");
  ASSERT_NE(ads, nullptr);
  // SetUp cleared the log, so an error found here comes from loading the shipped content in this
  // test.
  EXPECT_EQ(LogLinesWith("error").size(), 0u);
  const auto* show = ads->GetComponent<AdPacing>();
  ASSERT_NE(show, nullptr);
  // The reference to the message is checked before it is followed, so a broken link in the
  // template ends the test with a failure and not a crash.
  ASSERT_TRUE(show->poptext);
  EXPECT_NE(show->poptext->GetComponentInChildren<sw::Text>(true), nullptr);
}

}  // namespace
}  // namespace stackway::test
