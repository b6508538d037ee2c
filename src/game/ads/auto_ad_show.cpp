/*
 * Asks the ad manager for an interstitial; with no live manager it only logs, but without an
 * installed AdsState it throws.
 */
#include "game/ads/auto_ad_show.h"

#include "game/ads/ads_manager.h"
#include "game/ads/ads_state.h"
#include "platform/engine/log.h"

namespace stackway {

void AutoAdShow::OnStart() {
  if (AdsManager* manager = AdsState::Current().manager.get())
    manager->ShowInterstitial();
  else
    sw::Debug::Log("AutoAdShow: no MoAdsManager, no interstitial");
}

}  // namespace stackway
