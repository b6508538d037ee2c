// The stand-in ads, on the desktop and the web alike: a full-screen interstitial or rewarded ad
// covers the game with its network, its countdown and a close control (closing a rewarded ad before
// the count ends skips its reward), and banners show as strips at their anchors. While a
// full-screen ad is up, presses and keys belong to it and never reach the game (the backend asks
// Takes and hands them over; Escape closes it). A close goes to the input room (AdCloseEvent),
// which hands it to the ad at the next frame.
#pragma once

#include <optional>
#include <string>

#include "platform/backend/gl/gl_ui_painter.h"
#include "platform/backend/gl/label_painter.h"
#include "platform/sdk/ad_screen.h"

namespace sw {

class AdOverlay {
 public:
  // `width` x `height` is the screen in screen pixels; `scale` framebuffer pixels per one.
  void Paint(GlUiPainter& painter, LabelPainter& text, float width, float height, float scale);
  // Whether a press that starts now belongs to the ad (one is up): the backend then hands it
  // over with Press and Release instead of giving it to the input room.
  [[nodiscard]] static bool TakesPresses();
  // The press the ad holds (0 the mouse, else a finger id), if any: its moves and its end are
  // the ad's too.
  [[nodiscard]] std::optional<int> pointer() const { return pointer_; }
  // Presses at `x`, `y` in screen pixels from the lower left, on a `windowWidth` x
  // `windowHeight` screen; a release over the close control it went down on closes the ad.
  void Press(int pointer, float x, float y, int windowWidth, int windowHeight);
  void Release(int pointer, float x, float y, int windowWidth, int windowHeight);
  // The back key: closes the ad on screen; false when none is up.
  static bool Back();

 private:
  void PaintFullScreen(const sdk::FullScreenAd& ad, GlUiPainter& painter, LabelPainter& text,
                       float width, float height, float scale);
  void PaintBanner(const sdk::BannerStrip& strip, GlUiPainter& painter, LabelPainter& text,
                   float width, float height, float scale);
  [[nodiscard]] bool OverClose(float x, float y, int windowWidth, int windowHeight) const;

  std::optional<int> pointer_;  // the press the ad holds: 0 the mouse, else finger id + 1
  bool closeHeld_ = false;
  // The ad on screen and its full length, to show how far its countdown has come.
  std::string shownKey_;
  double shownLength_ = 0;
};

}  // namespace sw
