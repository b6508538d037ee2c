/*
 * Holds what the network adapters share: paying the reward hook, restarting the cooldowns kept in
 * MobilAdsShow, and refusing requests without an id.
 */
#include "game/ads/mobil_ads.h"

#include "game/ads/mo_ads_manager.h"
#include "game/ads/mobil_ads_show.h"
#include "platform/engine/log.h"

namespace stackway {

MobilAds::MobilAds() : moAdsSetting(Quorvel::MoAdsSetting::Instance()) {}

void MobilAds::Destroy_Ad(Quorvel::AdsType type) {
  switch (type) {
    case Quorvel::AdsType::Banner:
      bannerView.Destroy();
      break;
    case Quorvel::AdsType::İntersitial:
      interstitial.Destroy();
      break;
    case Quorvel::AdsType::Rewarded:
      break;
  }
}

void MobilAds::Add_Reward() {
  if (sw::Hook* hook = addreward.get())
    hook->Invoke();
  else if (addreward.wasSet())
    sw::Debug::Log("Reward arrived after its screen was left: nothing paid");
  // Runs even when no hook was paid, so the reward cooldown restarts either way.
  MobilAdsShow::Reset_Rewarded();
}

void MobilAds::Reset_Intersitial() {
  // Clears the counter and refills the remaining time together, as both belong to the interstitial
  // pacing.
  MobilAdsShow::ads_inter_remain = 0;
  MobilAdsShow::remain_intersitial = MobilAdsShow::Time_intersitial;
}

void MobilAds::TakeRewardHookInForce() {
  // Without a manager the adapter keeps the hook it already had.
  if (MoAdsManager* manager = MoAdsManager::instance.get()) addreward = manager->Watched_Rewarded;
}

bool MobilAds::HasId(const std::string& id, std::string_view what) {
  if (!id.empty()) return true;
  sw::Debug::Log(std::string(what) + ": no id in MoAdsSetting, nothing requested");
  return false;
}

}  // namespace stackway
