/*
 * Ties the ad components and the settings asset to their names in the engine, and resets the
 * pacing fields. Those fields are static, so they keep their values across scenes until something
 * writes them.
 */
#include "game/ads/types.h"

#include "game/ads/auto_ad_show.h"
#include "game/ads/mo_ads_manager.h"
#include "game/ads/mo_ads_setting.h"
#include "game/ads/mobil_ads_intialize.h"
#include "game/ads/mobil_ads_show.h"
#include "platform/engine/codecs.h"

namespace stackway {

void RegisterAdsTypes() {
  sw::RegisterAsset<Quorvel::MoAdsSetting>(Quorvel::MoAdsSetting::Name);
  sw::RegisterComponent<MoAdsManager>("MoAdsManager");
  sw::RegisterComponent<MobilAdsShow>("MobilAdsShow");
  sw::RegisterComponent<MobilAdsIntialize>("MobilAdsIntialize");
  sw::RegisterComponent<AutoAdShow>("AutoAdShow");
}

void ResetAdsState() {
  // The interval returns to 30 seconds but the time remaining to 0, so the first interstitial
  // after a reset need not wait.
  MobilAdsShow::Time_intersitial = MobilAdsShow::kInterstitialSeconds;
  MobilAdsShow::Time_reward = 0;
  MobilAdsShow::Time_reward_level = 0;
  MobilAdsShow::remain_intersitial = 0;
  MobilAdsShow::remain_reward = 0;
  MobilAdsShow::remain_reward_level = 0;
  MobilAdsShow::ads_inter_remain = 0;
}

}  // namespace stackway
