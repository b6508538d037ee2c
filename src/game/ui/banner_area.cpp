#include "game/ui/banner_area.h"

#include "game/ads/ads_manager.h"
#include "game/ads/ads_state.h"
#include "game/ui/banner_inset.h"
#include "platform/engine/game_object.h"

namespace stackway {

void BannerArea::OnStart() {
  image = GetComponent<sw::RectTransform>();
  ads_ = &AdsState::Current();
}

void BannerArea::OnFrame() {
  sw::RectTransform* rect = image.get();
  if (!rect) return;
  // The banner's height is in points, the rectangle's in canvas units.
  AdsManager* ads = ads_->manager.get();
  float points = ads ? static_cast<float>(ads->HeightBannerAd()) : 0.0f;
  rect->size.y = BannerPointsToCanvasUnits(points, *rect);
}

}  // namespace stackway
