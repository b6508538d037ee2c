/*
 * Drives the three AdMob formats in two steps, a request and a later show. A request reads its
 * unit id from the settings asset, stops if the id is empty, and otherwise makes a new handle,
 * subscribes to it and starts loading. The full-screen shows return false until their handle
 * reports loaded, which lets the caller turn to another network. Notifications return through
 * WhileAlive and update the banner flag, the interstitial cooldown or the reward.
 */
#include "game/ads/admob_ads.h"

namespace stackway::Quorvel {

using sw::admob::AdPosition;
using sw::admob::AdSize;

void AdmobAds::Request_Banner() {
  const std::string& unit = moAdsSetting->adMobConfig.BannerPlacement();
  if (!HasId(unit, "AdMob banner")) return;
  bannerView = sw::admob::BannerView(unit, GetAdSize(), GetAdPosition());
  sw::admob::AdRequest request = BuildRequest();
  banner_Active = false;
  // Subscribed before LoadAd, so no opening can come ahead of its handler.
  bannerView.OnAdOpening().Add(WhileAlive([this] { banner_Active = true; }));
  bannerView.LoadAd(request);
}

void AdmobAds::ShowBanner() {
  bannerView.Show();
}

void AdmobAds::Hide_Banner() {
  bannerView.Hide();
}

void AdmobAds::Request_Intersitial() {
  const std::string& unit = moAdsSetting->adMobConfig.InterstitialPlacement();
  if (!HasId(unit, "AdMob interstitial")) return;
  // The previous one is left alive: an ad on screen still raises its opening.
  interstitial = sw::admob::InterstitialAd(unit);
  interstitial.OnAdOpening().Add(WhileAlive([this] { Reset_Intersitial(); }));
  interstitial.LoadAd(BuildRequest());
}

bool AdmobAds::Show_Intersitial() {
  if (!interstitial.IsLoaded()) return false;
  interstitial.Show();
  // Restarts the cooldown at once instead of waiting for the opening notification, which restarts
  // it again when it arrives.
  Reset_Intersitial();
  return true;
}

void AdmobAds::Request_Reward() {
  const std::string& unit = moAdsSetting->adMobConfig.RewardPlacement();
  if (!HasId(unit, "AdMob rewarded")) return;
  // The previous one keeps its subscription, so an ad being watched still pays.
  rewardedAd = sw::admob::RewardedAd(unit);
  // The argument type is spelled out because WhileAlive cannot deduce it from the lambda; left
  // out, the wrapper would take no arguments.
  rewardedAd.OnUserEarnedReward().Add(WhileAlive<const sw::admob::Reward&>(
      [this](const sw::admob::Reward& reward) { HandleRewardBasedVideoRewarded(reward); }));
  rewardedAd.LoadAd(BuildRequest());
}

// No cooldown restarts here: Add_Reward does that once the reward is earned.
bool AdmobAds::Show_Reward() {
  if (!rewardedAd.IsLoaded()) return false;
  rewardedAd.Show();
  return true;
}

int AdmobAds::HeightAd() {
  return AdSize::Banner.height;
}

AdSize AdmobAds::GetAdSize() const {
  switch (moAdsSetting->adMobConfig.BannerSize()) {
    case MoAdsSetting::BannerSize::MediumRectangle:
      return AdSize::MediumRectangle;
    case MoAdsSetting::BannerSize::IABBanner:
      return AdSize::IABBanner;
    case MoAdsSetting::BannerSize::Leaderboard:
      return AdSize::Leaderboard;
    case MoAdsSetting::BannerSize::SmartBanner:
      return AdSize::SmartBanner;
    // Covers Banner itself and any value outside the enum.
    default:
      return AdSize::Banner;
  }
}

AdPosition AdmobAds::GetAdPosition() const {
  switch (moAdsSetting->adMobConfig.BannerPosition()) {
    case MoAdsSetting::BannerPosition::TopLeft:
      return AdPosition::TopLeft;
    case MoAdsSetting::BannerPosition::TopRight:
      return AdPosition::TopRight;
    case MoAdsSetting::BannerPosition::Bottom:
      return AdPosition::Bottom;
    case MoAdsSetting::BannerPosition::BottomLeft:
      return AdPosition::BottomLeft;
    case MoAdsSetting::BannerPosition::BottomRight:
      return AdPosition::BottomRight;
    default:
      return AdPosition::Top;
  }
}

void AdmobAds::HandleRewardBasedVideoRewarded(const sw::admob::Reward&) {
  // Must come before Add_Reward: the hook copied at creation may since have been replaced in the
  // manager by a button's own.
  TakeRewardHookInForce();
  Add_Reward();
}

sw::admob::AdRequest AdmobAds::BuildRequest() {
  return sw::admob::AdRequest::Builder().AddTestDevice(testDeviceId).Build();
}

}  // namespace stackway::Quorvel
