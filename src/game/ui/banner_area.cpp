#include "game/ui/banner_area.h"

#include "game/ads/mo_ads_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"

namespace stackway {

void BannerArea::OnStart() {
  image = GetComponent<sw::RectTransform>();
}

void BannerArea::OnFrame() {
  sw::RectTransform* rect = image.get();
  if (!rect) return;
  // The banner's height is in pixels, the rectangle's in canvas units.
  sw::Canvas* canvas = rect->canvas();
  float perUnit = canvas && canvas->renderMode == sw::RenderMode::ScreenSpaceOverlay
                      ? canvas->scaleFactor()
                      : 1.0f;
  MoAdsManager* ads = MoAdsManager::instance.get();
  rect->size.y = (ads ? static_cast<float>(ads->HeightBannerAd()) : 0.0f) / perUnit;
}

}  // namespace stackway
