// What the ads keep across scene loads, owned by the engine as an installed service (GameRuntime
// installs it, a test its own), so a fresh engine starts them as a new app run does: the ads
// entry point, the pacing component the screens ask, and the pacing's cooldowns.
#pragma once

#include "platform/engine/engine.h"
#include "platform/engine/object.h"

namespace stackway {

class AdsManager;
class AdPacing;

// An interstitial cooldown restarted by every interstitial shown, a rewarded-ad cooldown
// restarted by every reward paid, and a level-skip cooldown restarted by every level-skip reward
// paid; in seconds of game time. Each AdPacing loaded counts them down once per frame, so they
// stand still at time scale 0, stand still with no AdPacing loaded, and run twice as fast with two.
struct AdCooldowns {
  static constexpr float kInterstitialSeconds = 30;
  float interstitialSeconds = kInterstitialSeconds;
  float rewardedSeconds = 0;
  float levelRewardSeconds = 0;
  float interstitialRemaining = 0;
  float rewardedRemaining = 0;
  float levelRewardRemaining = 0;
  int interstitialsSinceCooldown = 0;  // zeroed at each interstitial cooldown restart

  // A cooldown runs down to just below 0 and stops there.
  void CountDown(float seconds);
  void RestartInterstitial();
  void RestartRewarded();
  void RestartLevelReward();
};

class AdsState final : public sw::System {
 public:
  // The first manager created: it stays in charge for the run; a later one removes itself.
  sw::Ref<AdsManager> manager;
  // The last AdPacing that started.
  sw::Ref<AdPacing> pacing;
  AdCooldowns cooldowns;

  // The current engine's. Throws std::logic_error when none is installed.
  [[nodiscard]] static AdsState& Current();
};

}  // namespace stackway
