// The AdMob adapter: loads the banner, interstitial and rewarded units named in the settings
// asset, shows them when loaded, and turns the banner's opening, the interstitial's opening and
// the rewarded ad's earned reward into the banner state, the interstitial cooldown and the reward.
#pragma once

#include "game/ads/mobil_ads.h"
#include "platform/sdk/admob.h"

namespace stackway::Quorvel {

class AdmobAds final : public MobilAds {
 public:
  // Added to every request: the device this product's test builds run on.
  static constexpr const char* testDeviceId = "5A1C3E7B9D2F4680ACE13579BDF02468";

  void Request_Banner() override;
  void ShowBanner() override;
  void Hide_Banner() override;
  void Request_Intersitial() override;
  bool Show_Intersitial() override;
  void Request_Reward() override;
  bool Show_Reward() override;
  // The standard banner's height, whatever size is configured.
  int HeightAd() override;

  sw::admob::AdSize GetAdSize() const;
  sw::admob::AdPosition GetAdPosition() const;

  // Every earned reward pays the hook once; the amount and kind are not used.
  void HandleRewardBasedVideoRewarded(const sw::admob::Reward& reward);

 private:
  static sw::admob::AdRequest BuildRequest();
};

}  // namespace stackway::Quorvel
