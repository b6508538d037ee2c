/*
 * Puts a banner on the ad screen once two independent conditions hold: its unit is loaded and
 * Show() was called. LoadAd() and Show() can come in either order, since both end in
 * State::Appear(), which checks the two. Copies of a view and pending callbacks share one State,
 * whose address is the owner key on the screen.
 */
#include "platform/sdk/admob_banner.h"

#include "platform/sdk/ad_screen.h"
#include "platform/sdk/ad_unit.h"
#include "platform/sdk/dispatcher.h"

namespace sw::admob {

using sdk::AdFormat;
using sdk::AdNetwork;

struct BannerView::State {
  State(std::string unitId, AdSize size, AdPosition position)
      : unit(sdk::AdUnit::Create(AdNetwork::AdMob, AdFormat::Banner, std::move(unitId))),
        size(size),
        position(position) {}

  std::shared_ptr<sdk::AdUnit> unit;
  AdSize size;
  AdPosition position;
  bool wanted = false;  // Show was called, and no Hide since
  bool visible = false;
  sdk::Notifier<> opening;

  // A banner nobody holds any more leaves the screen.
  ~State() {
    // The screen keeps only the raw address, so the strip must go before that address can be
    // reused by another banner.
    if (visible) sdk::AdScreen::RemoveBanner(this);
  }

  // Puts the banner up when it is loaded and wanted; the opening event follows a frame later.
  static void Appear(const std::shared_ptr<State>& self) {
    // Being already visible ends it here, so repeated Show() calls or a reload raise no second
    // opening event. It is static with a shared_ptr because the delayed callback must own the
    // state.
    if (self->visible || !self->wanted || !self->unit->loaded()) return;
    self->visible = true;
    sdk::AdScreen::PutBanner(self.get(), {AdNetwork::AdMob, self->unit->id(), self->size.width,
                                          self->size.height, Anchor(self->position)});
    self->unit->Log("shown");
    sdk::Dispatcher::After(0, [self] {
      // A banner hidden or destroyed before the callback runs raises no event.
      if (!self->visible) return;
      self->unit->Log("opening");
      self->opening.Raise();
    });
  }

  // Harmless when the banner is not up, because RemoveBanner() ignores an unknown owner.
  void Disappear() {
    visible = false;
    sdk::AdScreen::RemoveBanner(this);
  }

  // Mapped by name because the two enums number their values differently: Bottom is 1 as an
  // AdPosition but 3 as a BannerAnchor, where 1 is TopLeft.
  static sdk::BannerAnchor Anchor(AdPosition p) {
    switch (p) {
      case AdPosition::Top:
        return sdk::BannerAnchor::Top;
      case AdPosition::Bottom:
        return sdk::BannerAnchor::Bottom;
      case AdPosition::TopLeft:
        return sdk::BannerAnchor::TopLeft;
      case AdPosition::TopRight:
        return sdk::BannerAnchor::TopRight;
      case AdPosition::BottomLeft:
        return sdk::BannerAnchor::BottomLeft;
      case AdPosition::BottomRight:
        return sdk::BannerAnchor::BottomRight;
    }
    return sdk::BannerAnchor::Top;
  }
};

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : state_(std::make_shared<State>(std::move(unitId), size, position)) {}

BannerView::BannerView() : BannerView("", AdSize::Banner, AdPosition::Top) {}

// Guards each call that changes the banner: once the unit is destroyed the call is logged and
// dropped, a second Destroy() included.
bool BannerView::Usable(std::string_view call) const {
  if (state_->unit->state() == sdk::AdUnit::State::Destroyed) {
    state_->unit->Log(std::string(call) + " ignored: destroyed");
    return false;
  }
  return true;
}

void BannerView::LoadAd(const AdRequest&) {
  if (!Usable("load")) return;
  state_->unit->Load([self = state_](bool filled) {
    if (filled) State::Appear(self);
  });
}

void BannerView::Show() {
  if (!Usable("show")) return;
  // Remembered even when nothing is loaded yet; the load's callback then finds it set and puts the
  // banner up.
  state_->wanted = true;
  if (state_->unit->loaded())
    State::Appear(state_);
  else
    state_->unit->Log("show: waits for its load");
}

void BannerView::Hide() {
  if (!Usable("hide")) return;
  // The unit stays loaded, so a later Show() brings the banner back without a new load. A load
  // still under way finishes without showing anything.
  state_->wanted = false;
  state_->Disappear();
  state_->unit->Log("hidden");
}

void BannerView::Destroy() {
  if (!Usable("destroy")) return;
  // The unit knows nothing of the strip, so it has to be taken down here as well.
  state_->Disappear();
  state_->unit->Destroy();
}

sdk::Notifier<>& BannerView::OnAdOpening() {
  return state_->opening;
}

}  // namespace sw::admob
