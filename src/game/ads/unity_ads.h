// The Unity Ads adapter. The network loads its placements by itself, so requests do nothing and
// every show asks whether the placement is ready. As the network's listener it pays the reward
// of a rewarded placement that finished and restarts the interstitial cooldown when an
// interstitial placement ends.
#pragma once

#include <string>

#include "game/ads/ad_adapter.h"
#include "platform/sdk/unity_ads.h"

namespace stackway {

class UnityAds final : public AdAdapter, public sw::unityads::Listener {
 public:
  // Reads the placements once and registers with the network; call before it is initialised.
  explicit UnityAds(AdsState& ads);
  ~UnityAds() override;

  void RequestBanner() override {}
  void ShowBanner() override;
  void HideBanner() override;
  void RequestInterstitial() override {}
  bool ShowInterstitial() override;
  void RequestReward() override {}
  bool ShowReward() override;
  [[nodiscard]] bool RewardReady() const override;
  int HeightAd() override { return 200; }

  void OnReady(const std::string& placementId) override;
  // Nothing depends on it: the message goes to the log and the game goes on.
  void OnError(const std::string& message) override;
  void OnStarted(const std::string& placementId) override;
  void OnFinished(const std::string& placementId, sw::unityads::ShowResult result) override;

 private:
  // False for a placement the settings leave empty, which is then never asked for.
  static bool Ready(const std::string& placement, std::string_view what);
};

}  // namespace stackway
