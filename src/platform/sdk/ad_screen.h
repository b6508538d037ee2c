// What the stand-in ads put on the screen: at most one full-screen ad (interstitial or rewarded)
// with its countdown, and the banner strips. An overlay draws from Showing() and Banners() and
// wires its close control to Close(). Frame thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/ad_kinds.h"

namespace sw::sdk {

struct FullScreenAd {
  AdNetwork network;
  AdFormat format;
  std::string id;    // unit id or placement
  double remaining;  // real seconds left on its countdown, 0 once it has run out
};

enum class BannerAnchor { Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };

// A banner's size is in density-independent points, this many reference pixels each (the
// interface's 1080 x 1920 reference screen is a 360 x 640 point phone).
inline constexpr float kReferencePixelsPerPoint = 3;

struct BannerStrip {
  AdNetwork network;
  std::string id;
  int width;
  int height;
  BannerAnchor anchor;
};

class AdScreen {
 public:
  // The full-screen ad up, its `remaining` brought up to now, or nullptr; valid until the
  // screen changes. A view, not a copy: an overlay asks every frame.
  static const FullScreenAd* Showing();
  // Visible banners, oldest first; the list changes as banners are put up or taken down.
  static const std::vector<BannerStrip>& Banners();

  // The overlay's close control. Closing before the countdown has run out counts as skipped.
  static void Close();
  // Headless (the default) a full-screen ad closes itself when its countdown runs out, ending
  // with its configured outcome. With `waits` set (the desktop) it stays up until Close().
  static void WaitForPlayerClose(bool waits);
  static bool WaitsForPlayerClose();

  // Used by the stand-ins. `closed` runs once, when the ad leaves the screen.
  using ClosedHandler = std::function<void(ShowOutcome)>;
  // `ad.remaining` is its full length. False when another full-screen ad covers the screen.
  static bool Present(FullScreenAd ad, ShowOutcome outcome, ClosedHandler closed);
  // `owner` identifies the banner for later updates and removal.
  static void PutBanner(const void* owner, BannerStrip strip);
  static void RemoveBanner(const void* owner);
  // Runs countdowns against the real time `realNow`.
  static void Update(double realNow);
  static void Reset();
};

}  // namespace sw::sdk
