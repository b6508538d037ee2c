/*
 * Holds one process-wide screen state, created on first use, that every AdScreen call reads or
 * changes. Present fixes the moment an ad ends; after that Showing, Close and Update compare this
 * moment with the clock instead of counting down. Close and Update both end an ad through Dismiss,
 * which empties the slot and then reports the outcome.
 */
#include "platform/sdk/ad_screen.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/sdk/dispatcher.h"

namespace sw::sdk {
namespace {

struct Presented {
  FullScreenAd ad;
  double endsAt;
  ShowOutcome outcome;
  AdScreen::ClosedHandler closed;
};

struct Screen {
  std::optional<Presented> fullScreen;
  // Side by side: banners[i] belongs to owners[i]. Banners() hands out the list itself.
  std::vector<const void*> owners;
  std::vector<BannerStrip> banners;
  bool waitsForPlayer = false;
};

Screen& TheScreen() {
  static Screen screen;
  return screen;
}

// Needs a full-screen ad up: the slot is dereferenced unchecked, so callers test it first.
void Dismiss(ShowOutcome outcome) {
  Screen& s = TheScreen();
  // Clear first: the handler may present the next ad.
  auto closed = std::move(s.fullScreen->closed);
  s.fullScreen.reset();
  if (closed) closed(outcome);
}

}  // namespace

const FullScreenAd* AdScreen::Showing() {
  Screen& s = TheScreen();
  if (!s.fullScreen) return nullptr;
  FullScreenAd& ad = s.fullScreen->ad;
  // An ad of 5 seconds presented at 100 ends at 105: asked at 103 this gives 2, at 107 it gives 0.
  ad.remaining = std::max(0.0, s.fullScreen->endsAt - Dispatcher::Now());
  return &ad;
}

const std::vector<BannerStrip>& AdScreen::Banners() {
  return TheScreen().banners;
}

void AdScreen::Close() {
  Screen& s = TheScreen();
  if (!s.fullScreen) return;
  bool early = Dispatcher::Now() < s.fullScreen->endsAt;
  Dismiss(early ? ShowOutcome::Skipped : s.fullScreen->outcome);
}

void AdScreen::WaitForPlayerClose(bool waits) {
  TheScreen().waitsForPlayer = waits;
}

bool AdScreen::WaitsForPlayerClose() {
  return TheScreen().waitsForPlayer;
}

bool AdScreen::Present(FullScreenAd ad, ShowOutcome outcome, ClosedHandler closed) {
  Screen& s = TheScreen();
  // A refused ad's handler is dropped without running, so the caller has to act on the false.
  if (s.fullScreen) return false;
  double endsAt = Dispatcher::Now() + ad.remaining;
  s.fullScreen = Presented{std::move(ad), endsAt, outcome, std::move(closed)};
  return true;
}

void AdScreen::PutBanner(const void* owner, BannerStrip strip) {
  Screen& s = TheScreen();
  auto at = std::find(s.owners.begin(), s.owners.end(), owner);
  if (at != s.owners.end()) {
    s.banners[std::size_t(at - s.owners.begin())] = std::move(strip);
    return;
  }
  s.owners.push_back(owner);
  s.banners.push_back(std::move(strip));
}

void AdScreen::RemoveBanner(const void* owner) {
  Screen& s = TheScreen();
  auto at = std::find(s.owners.begin(), s.owners.end(), owner);
  if (at == s.owners.end()) return;
  // The index comes from `at`, so the strip goes first, before erasing the owner invalidates it.
  s.banners.erase(s.banners.begin() + (at - s.owners.begin()));
  s.owners.erase(at);
}

void AdScreen::Update(double realNow) {
  Screen& s = TheScreen();
  if (s.fullScreen && !s.waitsForPlayer && realNow >= s.fullScreen->endsAt)
    Dismiss(s.fullScreen->outcome);
}

void AdScreen::Reset() {
  // Drops an ad on screen without running its handler.
  TheScreen() = Screen{};
}

}  // namespace sw::sdk
