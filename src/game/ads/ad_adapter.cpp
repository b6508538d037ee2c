/*
 * Shared half of the ad adapters: a reward is paid by refreshing the hook with
 * TakeRewardHookInForce, then calling AddReward, while cooldown restarts go to the shared
 * AdsState.
 */
#include "game/ads/ad_adapter.h"

#include "game/ads/ads_manager.h"
#include "game/ads/ads_state.h"
#include "platform/engine/log.h"

namespace stackway {

AdAdapter::AdAdapter(AdsState& ads) : adsSettings(&ConfigAsset<AdsSettings>()), ads_(ads) {}

void AdAdapter::DestroyAd(AdsType type) {
  switch (type) {
    case AdsType::Banner:
      bannerView.Destroy();
      break;
    case AdsType::Interstitial:
      interstitial.Destroy();
      break;
    case AdsType::Rewarded:
      break;
  }
}

void AdAdapter::AddReward() {
  // A live hook is invoked, one whose target is gone is logged, and one never set passes silently;
  // the cooldown restarts in all three cases.
  if (sw::Hook* hook = rewardHook.get())
    hook->Invoke();
  else if (rewardHook.wasSet())
    sw::Debug::Log("Reward arrived after its screen was left: nothing paid");
  ads_.cooldowns.RestartRewarded();
}

void AdAdapter::ResetInterstitial() {
  ads_.cooldowns.RestartInterstitial();
}

void AdAdapter::TakeRewardHookInForce() {
  // Without a manager the earlier hook stays.
  if (AdsManager* manager = ads_.manager.get()) rewardHook = manager->watchedRewarded;
}

bool AdAdapter::HasId(const std::string& id, std::string_view what) {
  if (!id.empty()) return true;
  sw::Debug::Log(std::string(what) + ": no id in MoAdsSetting, nothing requested");
  return false;
}

}  // namespace stackway
