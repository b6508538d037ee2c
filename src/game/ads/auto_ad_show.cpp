/*
 * Asks the ad manager for an interstitial on start, or logs a line when there is none.
 */
#include "game/ads/auto_ad_show.h"

#include "game/ads/mo_ads_manager.h"
#include "platform/engine/log.h"

namespace stackway {

void AutoAdShow::OnStart() {
  if (MoAdsManager* manager = MoAdsManager::instance.get())
    manager->Show_İntersitial();
  else
    sw::Debug::Log("AutoAdShow: no MoAdsManager, no interstitial");
}

}  // namespace stackway
