#include "platform/sdk/ad_screen.h"

#include <algorithm>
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
  std::vector<std::pair<const void*, BannerStrip>> banners;
  bool waitsForPlayer = false;
};

Screen& TheScreen() {
  static Screen screen;
  return screen;
}

void Dismiss(ShowOutcome outcome) {
  Screen& s = TheScreen();
  // Clear first: the handler may present the next ad.
  auto closed = std::move(s.fullScreen->closed);
  s.fullScreen.reset();
  if (closed) closed(outcome);
}

}  // namespace

std::optional<FullScreenAd> AdScreen::Showing() {
  const Screen& s = TheScreen();
  if (!s.fullScreen) return std::nullopt;
  FullScreenAd ad = s.fullScreen->ad;
  ad.remaining = std::max(0.0, s.fullScreen->endsAt - Dispatcher::Now());
  return ad;
}

std::vector<BannerStrip> AdScreen::Banners() {
  std::vector<BannerStrip> strips;
  for (const auto& [owner, strip] : TheScreen().banners)
    strips.push_back(strip);
  return strips;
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
  if (s.fullScreen) return false;
  double endsAt = Dispatcher::Now() + ad.remaining;
  s.fullScreen = Presented{std::move(ad), endsAt, outcome, std::move(closed)};
  return true;
}

void AdScreen::PutBanner(const void* owner, BannerStrip strip) {
  auto& banners = TheScreen().banners;
  for (auto& [o, existing] : banners) {
    if (o == owner) {
      existing = std::move(strip);
      return;
    }
  }
  banners.emplace_back(owner, std::move(strip));
}

void AdScreen::RemoveBanner(const void* owner) {
  std::erase_if(TheScreen().banners, [owner](const auto& entry) { return entry.first == owner; });
}

void AdScreen::Update(double realNow) {
  Screen& s = TheScreen();
  if (s.fullScreen && !s.waitsForPlayer && realNow >= s.fullScreen->endsAt)
    Dismiss(s.fullScreen->outcome);
}

void AdScreen::Reset() {
  TheScreen() = Screen{};
}

}  // namespace sw::sdk
