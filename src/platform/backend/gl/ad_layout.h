// Where the stand-in ads sit on a screen of a given size (screen pixels, origin lower-left).
// Sizes follow the interface's reference canvas (1080 x 1920 fitted into the screen); a banner's
// size is in density-independent points, three reference pixels each (the reference screen is
// a 360 x 640 point phone), so a 50-point banner fits the 150 reference pixels a game keeps free.
#pragma once

#include <vector>

#include "platform/sdk/ad_screen.h"
#include "platform/ui/rect_transform.h"

namespace sw {

struct FullScreenAdLayout {
  UiRect screen, card, closeButton;
  // Rows of the card, top down.
  UiRect badge, title, format, countdown, caption, progressBar, unitId;
};

struct AdLayout {
  float unit;  // screen pixels per reference pixel

  explicit AdLayout(float screenWidth, float screenHeight);
  [[nodiscard]] FullScreenAdLayout FullScreen() const;
  [[nodiscard]] UiRect Banner(const sdk::BannerStrip& strip) const;

 private:
  float width_, height_;
};

}  // namespace sw
