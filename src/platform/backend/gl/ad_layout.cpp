/*
 * Works out the rectangles of the full-screen ad and of the banners from the screen size. The
 * constructor fixes one scale that both layouts share, and neither changes the object, so a layout
 * can be built afresh wherever it is needed.
 */
#include "platform/backend/gl/ad_layout.h"

#include <algorithm>

namespace sw {

// The smaller ratio lets the whole reference canvas fit: a 1080 x 2400 screen gives min(1, 1.25) =
// 1, and the extra height stays free.
AdLayout::AdLayout(float screenWidth, float screenHeight)
    : unit(std::min(screenWidth / 1080, screenHeight / 1920)),
      width_(screenWidth),
      height_(screenHeight) {}

FullScreenAdLayout AdLayout::FullScreen() const {
  FullScreenAdLayout l;
  float u = unit;
  l.screen = {0, 0, width_, height_};
  float margin = 48 * u;
  l.closeButton = {width_ - margin - 280 * u, height_ - margin - 120 * u, 280 * u, 120 * u};
  float cardWidth = std::min(width_ - 2 * 80 * u, 920 * u);
  float cardHeight = 1040 * u;
  l.card = {(width_ - cardWidth) / 2, (height_ - cardHeight) / 2, cardWidth, cardHeight};
  // A row `top` reference pixels below the card's top edge, `tall` high, `inset` in from its sides.
  auto row = [&](float top, float tall, float inset) {
    return UiRect{l.card.x + inset * u, l.card.y + cardHeight - (top + tall) * u,
                  cardWidth - 2 * inset * u, tall * u};
  };
  // Rows are given from the top although y grows upward: at unit 1 the badge's lower edge is 70 +
  // 60 = 130 below the card's top.
  l.badge = row(70, 60, 40);
  l.title = row(140, 120, 40);
  l.format = row(270, 70, 40);
  l.countdown = row(360, 300, 40);
  l.caption = row(680, 70, 40);
  l.progressBar = row(800, 24, 100);
  l.unitId = row(900, 60, 40);
  return l;
}

UiRect AdLayout::Banner(const sdk::BannerStrip& strip) const {
  float perPoint = sdk::kReferencePixelsPerPoint * unit;
  // Capping at the screen size keeps the offsets below from going negative.
  float w = std::min(static_cast<float>(strip.width) * perPoint, width_);
  float h = std::min(static_cast<float>(strip.height) * perPoint, height_);
  float left = 0, centre = (width_ - w) / 2, right = width_ - w;
  float top = height_ - h, bottom = 0;
  switch (strip.anchor) {
    case sdk::BannerAnchor::Top:
      return {centre, top, w, h};
    case sdk::BannerAnchor::TopLeft:
      return {left, top, w, h};
    case sdk::BannerAnchor::TopRight:
      return {right, top, w, h};
    case sdk::BannerAnchor::Bottom:
      return {centre, bottom, w, h};
    case sdk::BannerAnchor::BottomLeft:
      return {left, bottom, w, h};
    case sdk::BannerAnchor::BottomRight:
      return {right, bottom, w, h};
  }
  // Reached only by an anchor value outside the listed ones, which is placed like Bottom.
  return {centre, bottom, w, h};
}

}  // namespace sw
