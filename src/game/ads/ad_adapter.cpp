#include "game/ads/ad_adapter.h"

#include "game/ads/ad_pacing.h"
#include "game/ads/ads_manager.h"
#include "platform/engine/log.h"

namespace stackway {

AdAdapter::AdAdapter() : adsSettings(AdsSettings::Instance()) {}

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
  if (sw::Hook* hook = rewardHook.get())
    hook->Invoke();
  else if (rewardHook.wasSet())
    sw::Debug::Log("Reward arrived after its screen was left: nothing paid");
  AdPacing::ResetRewarded();
}

void AdAdapter::ResetInterstitial() {
  AdPacing::interstitialsSinceCooldown = 0;
  AdPacing::interstitialRemaining = AdPacing::interstitialSeconds;
}

void AdAdapter::TakeRewardHookInForce() {
  if (AdsManager* manager = AdsManager::instance.get()) rewardHook = manager->watchedRewarded;
}

bool AdAdapter::HasId(const std::string& id, std::string_view what) {
  if (!id.empty()) return true;
  sw::Debug::Log(std::string(what) + ": no id in MoAdsSetting, nothing requested");
  return false;
}

}  // namespace stackway
