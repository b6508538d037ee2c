#include "platform/backend/gl/ad_overlay.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/gl/ad_layout.h"
#include "platform/input/input.h"

namespace sw {
namespace {

constexpr Color kBackdrop{0.1f, 0.12f, 0.22f, 1};
constexpr Color kCard{1, 1, 1, 1};
constexpr Color kInk{0.13f, 0.15f, 0.22f, 1};
constexpr Color kMuted{0.45f, 0.48f, 0.56f, 1};
constexpr Color kTrack{0.88f, 0.9f, 0.94f, 1};

Color Accent(const sdk::FullScreenAd& ad) {
  if (ad.format == sdk::AdFormat::Rewarded) return {0.98f, 0.68f, 0.1f, 1};
  return ad.network == sdk::AdNetwork::AdMob ? Color{0.16f, 0.5f, 0.96f, 1}
                                             : Color{0.2f, 0.75f, 0.45f, 1};
}

// The stand-ins show no real ad company's name: a player sees a test ad and which of the two
// stand-in networks sent it.
std::string NetworkTitle(sdk::AdNetwork n) {
  return n == sdk::AdNetwork::AdMob ? "network A" : "network B";
}

// AdLayout works in screen pixels and the painters in framebuffer pixels: at a scale of 2, a
// rectangle at x 10 and 100 wide lands at 20 and is 200 wide.
UiRect Scaled(const UiRect& r, float s) {
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

}  // namespace

void AdOverlay::Paint(GlUiPainter& painter, LabelPainter& text, float width, float height,
                      float scale) {
  for (const sdk::BannerStrip& strip : sdk::AdScreen::Banners())
    PaintBanner(strip, painter, text, width, height, scale);
  // Painted after the banners so that the full-screen ad covers them.
  if (auto ad = sdk::AdScreen::Showing()) {
    PaintFullScreen(*ad, painter, text, width, height, scale);
  } else {
    // Forgetting the key makes the same ad, when shown again later, record its length anew.
    shownKey_.clear();
  }
}

void AdOverlay::PaintFullScreen(const sdk::FullScreenAd& ad, GlUiPainter& painter,
                                LabelPainter& text, float width, float height, float scale) {
  std::string key =
      NetworkTitle(ad.network) + "/" + std::string(sdk::FormatName(ad.format)) + "/" + ad.id;
  // The time left when a new key is first painted serves as the full length. Later frames keep it,
  // so the progress bar has a fixed base.
  if (key != shownKey_) {
    shownKey_ = key;
    shownLength_ = ad.remaining;
  }
  AdLayout layout(width, height);
  FullScreenAdLayout l = layout.FullScreen();
  // Framebuffer pixels per reference pixel; the sizes below are in reference pixels and multiplied
  // by this.
  float u = layout.unit * scale;
  UiRect card = Scaled(l.card, scale);
  bool rewarded = ad.format == sdk::AdFormat::Rewarded;
  bool counting = ad.remaining > 0;
  Color accent = Accent(ad);

  painter.Shape(Scaled(l.screen, scale), kBackdrop);
  // The accent shows as a band along the top of the card, following its rounded corners.
  float radius = 48 * u;
  painter.Shape(card, accent, radius);
  // With y growing upward, taking 24 units off the height uncovers the accent at the top edge
  // only.
  painter.Shape({card.x, card.y, card.width, card.height - 24 * u}, kCard, radius);
  auto label = [&](const std::string& s, const UiRect& r, float size, FontStyle style, Color c) {
    text.Draw(s, Scaled(r, scale), {size * u, TextAnchor::MiddleCenter, style, c});
  };
  label("TEST AD", l.badge, 40, FontStyle::Bold, kMuted);
  label("Test ad", l.title, 96, FontStyle::Bold, kInk);
  label(rewarded ? "Rewarded video" : "Interstitial", l.format, 52, FontStyle::Normal, kInk);
  // Rounding up shows 3 with 2.1 seconds left and holds 1 until the count reaches zero, when the
  // tick takes over.
  label(counting ? std::to_string(static_cast<int>(std::ceil(ad.remaining))) : "✓", l.countdown,
        220, FontStyle::Bold, accent);
  std::string caption = !counting  ? "Thanks for watching"
                        : rewarded ? "Watch to the end to earn your reward"
                                   : "The ad ends when the count runs out";
  label(caption, l.caption, 44, FontStyle::Normal, kInk);
  UiRect bar = Scaled(l.progressBar, scale);
  painter.Shape(bar, kTrack, bar.height / 2);
  // An ad first seen with 30 seconds and now at 12 gives 1 - 12 / 30 = 0.6. A zero length counts
  // as done, which also avoids dividing by it.
  float done = shownLength_ > 0 ? static_cast<float>(1 - ad.remaining / shownLength_) : 1;
  done = std::clamp(done, 0.0f, 1.0f);
  if (done > 0) painter.Shape({bar.x, bar.y, bar.width * done, bar.height}, accent, bar.height / 2);
  label("Stand-in " + NetworkTitle(ad.network), l.unitId, 32, FontStyle::Normal, kMuted);

  UiRect close = Scaled(l.closeButton, scale);
  // Follows where the press began, so the pill stays dark even if the pointer slides off before
  // release.
  Color pill = closeHeld_ ? Color{0.8f, 0.82f, 0.88f, 1} : Color{1, 1, 1, 0.95f};
  painter.Shape(close, pill, close.height / 2);
  text.Draw(rewarded && counting ? "SKIP  ✕" : "CLOSE  ✕", close,
            {46 * u, TextAnchor::MiddleCenter, FontStyle::Bold, kInk});
}

void AdOverlay::PaintBanner(const sdk::BannerStrip& strip, GlUiPainter& painter, LabelPainter& text,
                            float width, float height, float scale) {
  AdLayout layout(width, height);
  UiRect r = Scaled(layout.Banner(strip), scale);
  float u = layout.unit * scale;
  painter.Shape(r, {0.97f, 0.98f, 1, 1});
  painter.Shape({r.x, r.y + r.height - 3 * u, r.width, 3 * u}, {0.8f, 0.83f, 0.9f, 1});
  UiRect badge{r.x + 16 * u, r.y + r.height / 2 - 30 * u, 100 * u, 60 * u};
  painter.Shape(badge, {0.98f, 0.75f, 0.18f, 1}, 12 * u);
  text.Draw("Ad", badge, {34 * u, TextAnchor::MiddleCenter, FontStyle::Bold, kInk});
  // The 52 units are the 16 before the badge, the 20 after it and a 16 margin on the right.
  UiRect label{badge.x + badge.width + 20 * u, r.y, r.width - badge.width - 52 * u, r.height};
  text.Draw("Test banner · " + NetworkTitle(strip.network), label,
            {40 * u, TextAnchor::MiddleLeft, FontStyle::Normal, kInk});
}

bool AdOverlay::TakesPresses() {
  return sdk::AdScreen::Showing() != nullptr;
}

bool AdOverlay::Back() {
  if (!TakesPresses()) return false;
  Input::state().Push(AdCloseEvent{});
  return true;
}

void AdOverlay::Press(int pointer, float x, float y, int windowWidth, int windowHeight) {
  // One press at a time: a second finger is ignored until the first lifts, so it cannot change
  // closeHeld_.
  if (pointer_) return;
  pointer_ = pointer;
  closeHeld_ = OverClose(x, y, windowWidth, windowHeight);
}

void AdOverlay::Release(int pointer, float x, float y, int windowWidth, int windowHeight) {
  // An empty pointer_ equals no id, so a release without a claimed press ends here too.
  if (pointer_ != pointer) return;
  // Both ends of the press must be on the control; sliding off before letting go cancels the
  // close.
  bool close = closeHeld_ && OverClose(x, y, windowWidth, windowHeight);
  pointer_.reset();
  closeHeld_ = false;
  if (close) Input::state().Push(AdCloseEvent{});
}

bool AdOverlay::OverClose(float x, float y, int windowWidth, int windowHeight) const {
  // Presses arrive in screen pixels, so the layout is used unscaled here.
  AdLayout layout(static_cast<float>(windowWidth), static_cast<float>(windowHeight));
  return layout.FullScreen().closeButton.Contains({x, y});
}

}  // namespace sw
