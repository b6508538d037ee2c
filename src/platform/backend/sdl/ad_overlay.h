// The stand-in ads on the desktop: a full-screen interstitial or rewarded ad covers the game
// with its network, its countdown and a close control (closing a rewarded ad before the count
// ends skips its reward), and banners show as strips at their anchors. While a full-screen ad
// is up, presses and keys belong to it and never reach the game; Escape closes it. A close goes
// to the input room (AdCloseEvent), which hands it to the ad at the next frame.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/backend/gl/gl_ui_painter.h"
#include "platform/backend/sdl/text_painter.h"
#include "platform/sdk/ad_screen.h"

namespace sw {

class AdOverlay {
 public:
  // `width` x `height` is the screen in screen pixels; `scale` framebuffer pixels per one.
  void Paint(GlUiPainter& painter, TextPainter& text, float width, float height, float scale);
  // True when the event is a press (or the rest of one) or a key that the full-screen ad takes.
  bool Take(const SDL_Event& event, int windowWidth, int windowHeight);

 private:
  void PaintFullScreen(const sdk::FullScreenAd& ad, GlUiPainter& painter, TextPainter& text,
                       float width, float height, float scale);
  void PaintBanner(const sdk::BannerStrip& strip, GlUiPainter& painter, TextPainter& text,
                   float width, float height, float scale);
  // A press went down (or up) at `x`, `y` in screen pixels from the lower left.
  void Press(int pointer, float x, float y, int windowWidth, int windowHeight);
  void Release(int pointer, float x, float y, int windowWidth, int windowHeight);
  [[nodiscard]] bool OverClose(float x, float y, int windowWidth, int windowHeight) const;

  std::optional<int> pointer_;  // the press the ad holds: 0 the mouse, else finger id + 1
  bool closeHeld_ = false;
  // The ad on screen and its full length, to show how far its countdown has come.
  std::string shownKey_;
  double shownLength_ = 0;
};

}  // namespace sw
