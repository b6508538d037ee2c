// AdMob-like full-screen ads. Each object loads and shows one ad; a new ad needs a new object.
// Objects stay alive while a notification of theirs is pending, so an ad on screen still
// raises its events after its holder has moved on to the next one. A copy is a handle to the
// same ad; a default-constructed one has no unit id and never loads.
#pragma once

#include <memory>
#include <string>

#include "platform/sdk/ad_kinds.h"
#include "platform/sdk/admob.h"
#include "platform/sdk/notifier.h"

namespace sw::admob {

class FullScreenAd {
 public:
  void LoadAd(const AdRequest& request);
  [[nodiscard]] bool IsLoaded() const;
  void Show();

 protected:
  FullScreenAd(sdk::AdFormat format, std::string unitId);
  struct State;
  std::shared_ptr<State> state_;
};

class InterstitialAd : public FullScreenAd {
 public:
  InterstitialAd() : InterstitialAd("") {}
  explicit InterstitialAd(std::string unitId);

  void Destroy();
  // Raised (at a later frame) when the ad has come on screen.
  sdk::Notifier<>& OnAdOpening();
};

class RewardedAd : public FullScreenAd {
 public:
  RewardedAd() : RewardedAd("") {}
  explicit RewardedAd(std::string unitId);

  // Raised when a shown ad has run to its end; never for a skipped or failed one.
  sdk::Notifier<const Reward&>& OnUserEarnedReward();
};

}  // namespace sw::admob
