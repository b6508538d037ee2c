/*
 * Loads and shows AdMob banner, interstitial and rewarded ads. Each request method reads its unit
 * id, stops if HasId turns it down, makes a new ad object, subscribes to its event and only then
 * starts the load, so the handler is in place before the load can raise anything. The full-screen
 * show methods return false when nothing is loaded, which lets the manager try the other network.
 */
#include "game/ads/admob_ads.h"

namespace stackway {

using sw::admob::AdPosition;
using sw::admob::AdSize;

void AdmobAds::RequestBanner() {
  const std::string& unit = adsSettings->adMobConfig.BannerPlacement();
  // Returning here leaves the current banner view and bannerActive as they were.
  if (!HasId(unit, "AdMob banner")) return;
  bannerView = sw::admob::BannerView(unit, GetAdSize(), GetAdPosition());
  sw::admob::AdRequest request = BuildRequest();
  // The new view has not opened yet, so the flag must not carry over from the view it replaces.
  bannerActive = false;
  bannerView.OnAdOpening().Add(WhileAlive([this] { bannerActive = true; }));
  bannerView.LoadAd(request);
}

void AdmobAds::ShowBanner() {
  bannerView.Show();
}

void AdmobAds::HideBanner() {
  bannerView.Hide();
}

void AdmobAds::RequestInterstitial() {
  const std::string& unit = adsSettings->adMobConfig.InterstitialPlacement();
  if (!HasId(unit, "AdMob interstitial")) return;
  // The previous one is left alive: an ad on screen still raises its opening.
  interstitial = sw::admob::InterstitialAd(unit);
  interstitial.OnAdOpening().Add(WhileAlive([this] { ResetInterstitial(); }));
  interstitial.LoadAd(BuildRequest());
}

bool AdmobAds::ShowInterstitial() {
  if (!interstitial.IsLoaded()) return false;
  interstitial.Show();
  // The opening handler added in RequestInterstitial makes the same call; this one does not wait
  // for that event.
  ResetInterstitial();
  return true;
}

void AdmobAds::RequestReward() {
  const std::string& unit = adsSettings->adMobConfig.RewardPlacement();
  if (!HasId(unit, "AdMob rewarded")) return;
  // The previous one keeps its subscription, so an ad being watched still pays.
  rewardedAd = sw::admob::RewardedAd(unit);
  rewardedAd.OnUserEarnedReward().Add(WhileAlive<const sw::admob::Reward&>(
      [this](const sw::admob::Reward& reward) { HandleRewardBasedVideoRewarded(reward); }));
  rewardedAd.LoadAd(BuildRequest());
}

bool AdmobAds::RewardReady() const {
  return rewardedAd.IsLoaded();
}

bool AdmobAds::ShowReward() {
  if (!RewardReady()) return false;
  rewardedAd.Show();
  // True means the show was started, not that a reward was earned; payment waits for
  // OnUserEarnedReward.
  return true;
}

int AdmobAds::HeightAd() {
  return AdSize::Banner.height;
}

AdSize AdmobAds::GetAdSize() const {
  switch (adsSettings->adMobConfig.BannerSize()) {
    case AdsSettings::BannerSize::MediumRectangle:
      return AdSize::MediumRectangle;
    case AdsSettings::BannerSize::IABBanner:
      return AdSize::IABBanner;
    case AdsSettings::BannerSize::Leaderboard:
      return AdSize::Leaderboard;
    case AdsSettings::BannerSize::SmartBanner:
      return AdSize::SmartBanner;
    // Takes BannerSize::Banner and also any number outside the enum.
    default:
      return AdSize::Banner;
  }
}

AdPosition AdmobAds::GetAdPosition() const {
  switch (adsSettings->adMobConfig.BannerPosition()) {
    case AdsSettings::BannerPosition::TopLeft:
      return AdPosition::TopLeft;
    case AdsSettings::BannerPosition::TopRight:
      return AdPosition::TopRight;
    case AdsSettings::BannerPosition::Bottom:
      return AdPosition::Bottom;
    case AdsSettings::BannerPosition::BottomLeft:
      return AdPosition::BottomLeft;
    case AdsSettings::BannerPosition::BottomRight:
      return AdPosition::BottomRight;
    default:
      return AdPosition::Top;
  }
}

void AdmobAds::HandleRewardBasedVideoRewarded(const sw::admob::Reward&) {
  // Must come before AddReward: the hook is picked when the reward is earned, so the payment goes
  // to the one in force at that moment.
  TakeRewardHookInForce();
  AddReward();
}

sw::admob::AdRequest AdmobAds::BuildRequest() {
  return sw::admob::AdRequest::Builder().AddTestDevice(testDeviceId).Build();
}

}  // namespace stackway
