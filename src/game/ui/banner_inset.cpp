#include "game/ui/banner_inset.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/input/input.h"
#include "platform/sdk/ad_screen.h"
#include "platform/ui/canvas.h"

namespace stackway {
namespace {

bool AlongTheTop(sw::sdk::BannerAnchor a) {
  using A = sw::sdk::BannerAnchor;
  return a == A::Top || a == A::TopLeft || a == A::TopRight;
}

}  // namespace

float BannerPointsToCanvasUnits(float points, const sw::RectTransform& rect) {
  // A point is a fixed share of the reference screen; the ads fit that screen into the window
  // as a screen-space canvas does, so on such a canvas the share is the same in canvas units.
  const sw::Canvas* canvas = rect.canvas();
  float referencePixels = points * sw::sdk::kReferencePixelsPerPoint;
  if (!canvas || canvas->renderMode != sw::RenderMode::ScreenSpaceOverlay) return referencePixels;
  float screenUnit = std::min(static_cast<float>(sw::Screen::width()) / 1080,
                              static_cast<float>(sw::Screen::height()) / 1920);
  return referencePixels * screenUnit / canvas->scaleFactor();
}

void BannerInset::OnStart() {
  rect = GetComponent<sw::RectTransform>();
}

void BannerInset::OnFrame() {
  sw::RectTransform* r = rect.get();
  if (!r) return;
  float bottom = 0, top = 0;
  for (const sw::sdk::BannerStrip& strip : sw::sdk::AdScreen::Banners()) {
    float& edge = AlongTheTop(strip.anchor) ? top : bottom;
    edge = std::max(edge, static_cast<float>(strip.height));
  }
  bottom = BannerPointsToCanvasUnits(bottom, *r);
  top = BannerPointsToCanvasUnits(top, *r);
  r->anchor = {{0, 0}, {1, 1}};
  r->pivot = {0.5f, 0.5f};
  r->offset = {0, (bottom - top) / 2};
  r->size = {0, -(bottom + top)};
}

}  // namespace stackway
