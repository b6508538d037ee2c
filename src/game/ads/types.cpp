/*
 * Registers the ads settings asset and four components under name strings. Three of the component
 * strings differ from their C++ class names, so the two are not interchangeable.
 */
#include "game/ads/types.h"

#include "game/ads/ad_pacing.h"
#include "game/ads/ads_initializer.h"
#include "game/ads/ads_manager.h"
#include "game/ads/ads_settings.h"
#include "game/ads/auto_ad_show.h"
#include "platform/engine/codecs.h"

namespace stackway {

void RegisterAdsTypes() {
  sw::RegisterAsset<AdsSettings>(AdsSettings::Name);
  sw::RegisterComponent<AdsManager>("MoAdsManager");
  sw::RegisterComponent<AdPacing>("MobilAdsShow");
  sw::RegisterComponent<AdsInitializer>("MobilAdsIntialize");
  sw::RegisterComponent<AutoAdShow>("AutoAdShow");
}

}  // namespace stackway
