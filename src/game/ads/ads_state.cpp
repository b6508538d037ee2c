/*
 * Counts the ad cooldowns down, refills each from its configured length, and finds the running
 * engine's ads state.
 */
#include "game/ads/ads_state.h"

#include <stdexcept>

namespace stackway {

void AdCooldowns::CountDown(float seconds) {
  // Tested before subtracting, so 0.01 left minus a 0.02 frame gives -0.01 and stays there;
  // exactly 0 still takes one more step.
  if (interstitialRemaining >= 0) interstitialRemaining -= seconds;
  if (rewardedRemaining >= 0) rewardedRemaining -= seconds;
  if (levelRewardRemaining >= 0) levelRewardRemaining -= seconds;
}

void AdCooldowns::RestartInterstitial() {
  interstitialsSinceCooldown = 0;
  interstitialRemaining = interstitialSeconds;
}

void AdCooldowns::RestartRewarded() {
  rewardedRemaining = rewardedSeconds;
}

void AdCooldowns::RestartLevelReward() {
  levelRewardRemaining = levelRewardSeconds;
}

AdsState& AdsState::Current() {
  if (auto* state = sw::Engine::current().FindSystem<AdsState>()) return *state;
  throw std::logic_error("AdsState is not installed in the engine");
}

}  // namespace stackway
