// The AdMob adapter: loads the banner, interstitial and rewarded units named in the settings
// asset, shows them when loaded, and turns the banner's opening, the interstitial's opening and
// the rewarded ad's earned reward into the banner state, the interstitial cooldown and the reward.
#pragma once

#include "game/ads/ad_adapter.h"
#include "platform/sdk/admob.h"

namespace stackway {

class AdmobAds final : public AdAdapter {
 public:
  // Added to every request: the device this product's test builds run on.
  static constexpr const char* testDeviceId = "5A1C3E7B9D2F4680ACE13579BDF02468";

  using AdAdapter::AdAdapter;

  void RequestBanner() override;
  void ShowBanner() override;
  void HideBanner() override;
  void RequestInterstitial() override;
  bool ShowInterstitial() override;
  void RequestReward() override;
  bool ShowReward() override;
  [[nodiscard]] bool RewardReady() const override;
  // The standard banner's height, whatever size is configured.
  int HeightAd() override;

  sw::admob::AdSize GetAdSize() const;
  sw::admob::AdPosition GetAdPosition() const;

  // Every earned reward pays the hook once; the amount and kind are not used.
  void HandleRewardBasedVideoRewarded(const sw::admob::Reward& reward);

 private:
  static sw::admob::AdRequest BuildRequest();
};

}  // namespace stackway
