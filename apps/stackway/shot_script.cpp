#include "shot_script.h"

#include "game/cars/car.h"
#include "game/cars/cars_context.h"
#include "game/ui/menu_state.h"
#include "game/ui/panel_manager.h"
#include "game/ui/ui_context.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/sdk/ad_screen.h"
#include "platform/ui/control_tap.h"

namespace stackway {
namespace {

constexpr int kTapGap = 30;  // frames between taps, so a panel opens before the next
constexpr int kStackBricks = 8;
constexpr int kBridgeFrames = 70;   // on the bridge long enough to have laid a few tiles
constexpr int kPanelSettle = 50;    // panels and the garage slide and fade in
constexpr int kLandingSettle = 20;  // the car slides to a stop on its multiplier
constexpr int kAdSettle = 20;
// The first drawn frame lacks the interface, whose painter fills its pictures as it meets them:
// the moments of play wait a few frames more.
constexpr int kPlaySettle = 3;
// Drawn frames are slow under a software renderer, and the bot soon asks for an ad in the garage.
constexpr int kGarageSettle = 10;

bool Showing(const sw::Ref<sw::GameObject>& panel) {
  return panel && panel->activeInHierarchy();
}

}  // namespace

ShotScript::ShotScript(std::vector<std::string> taps, std::optional<ShotMoment> moment)
    : menu_(&MenuState::Current()), taps_(std::move(taps)), moment_(moment) {}

void ShotScript::BeginFrame() {
  // With a moment to wait for, the taps go once it came (a pause over play under way).
  if (moment_ && since_ < 0) return;
  if (wait_ > 0) {
    --wait_;
    return;
  }
  // A control that is not on screen yet is tried again next frame.
  if (nextTap_ < taps_.size() && sw::TapControl(taps_[nextTap_])) {
    ++nextTap_;
    wait_ = kTapGap;
  }
}

bool ShotScript::Holds() const {
  Car* car = sw::SceneService<CarsContext>().player.get();
  PanelManager* panels = sw::SceneService<UiContext>().panels.get();
  switch (*moment_) {
    case ShotMoment::Stack:
      return car && !car->InBridge() && car->GetBricksCount() >= kStackBricks;
    case ShotMoment::Bridge:
      return car && car->InBridge() && car->GetBricksCount() > 0;
    case ShotMoment::Finish:
      return car && car->isThrowing && car->Landed();
    case ShotMoment::Won:
      return panels && Showing(panels->levelCompletePanel);
    case ShotMoment::Lost:
      return panels && Showing(panels->levelLostPanel);
    case ShotMoment::GarageOffer:
      return sw::SceneManager::activeSceneName() == "Garage" && menu_->garage.buyCar &&
             !sw::sdk::AdScreen::Showing();
    case ShotMoment::Ad:
      return sw::sdk::AdScreen::Showing() != nullptr;
  }
  return false;
}

int ShotScript::Settle() const {
  switch (*moment_) {
    case ShotMoment::Stack:
    case ShotMoment::Bridge:
      return kPlaySettle;
    case ShotMoment::Finish:
      return kLandingSettle;
    case ShotMoment::Ad:
      return kAdSettle;
    case ShotMoment::GarageOffer:
      return kGarageSettle;
    default:
      return kPanelSettle;
  }
}

bool ShotScript::TapsDone() const {
  // The gap after the last tap lets the panel it opened settle.
  return taps_.empty() || (nextTap_ >= taps_.size() && wait_ == 0);
}

bool ShotScript::Due(bool lastFrame) {
  if (!moment_) return lastFrame;
  held_ = Holds() ? held_ + 1 : 0;
  if (since_ >= 0) {
    // A moment that ends while it settles (an ad over the garage) is waited for afresh.
    if (held_ > 0) return ++since_ >= Settle() && TapsDone();
    since_ = -1;
    return false;
  }
  int needed = *moment_ == ShotMoment::Bridge ? kBridgeFrames : 1;
  // The frames of the settle are drawn from the next one on; the taps go at once.
  if (held_ >= needed) {
    since_ = 0;
    wait_ = 0;
  }
  return false;
}

}  // namespace stackway
