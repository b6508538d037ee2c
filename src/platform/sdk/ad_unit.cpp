/*
 * Runs the life of one ad as a state machine: Load() goes to Loading and a delayed callback to
 * Loaded or Empty, Show() goes from Loaded to Showing, and closing returns to Empty. Destroyed is
 * final. The callbacks own the unit, so it outlives its holder while a load is pending or its ad
 * is on screen.
 */
#include "platform/sdk/ad_unit.h"

#include "platform/sdk/ad_screen.h"
#include "platform/sdk/dispatcher.h"

namespace sw::sdk {

std::shared_ptr<AdUnit> AdUnit::Create(AdNetwork network, AdFormat format, std::string id) {
  // The constructor is private, which rules out make_shared. A shared_ptr must own the unit before
  // Load() or Show() calls shared_from_this().
  return std::shared_ptr<AdUnit>(new AdUnit(network, format, std::move(id)));
}

AdUnit::AdUnit(AdNetwork network, AdFormat format, std::string id)
    : network_(network), format_(format), id_(std::move(id)) {}

const AdBehaviour& AdUnit::behaviour() const {
  return AdSettings::Current().behaviour(network_, format_);
}

void AdUnit::Log(std::string_view what) const {
  LogAd(network_, format_, id_, what);
}

bool AdUnit::Load(std::function<void(bool filled)> done) {
  if (id_.empty()) {
    Log("load rejected: empty id");
    return false;
  }
  if (state_ == State::Destroyed) {
    Log("load rejected: destroyed");
    return false;
  }
  const AdBehaviour& b = behaviour();
  // Drawn when the load starts, not when it reports, so random draws follow the order of the
  // requests whatever their latencies.
  bool filled = b.DrawFill();
  int load = ++loadsStarted_;
  state_ = State::Loading;
  Log("load requested");
  Dispatcher::After(b.latency, [self = shared_from_this(), load, filled, done = std::move(done)] {
    // After two quick loads loadsStarted_ is 2, so the first callback, holding 1, leaves without
    // calling `done`. The state test does the same for a unit destroyed meanwhile.
    if (self->state_ != State::Loading || self->loadsStarted_ != load) return;
    self->state_ = filled ? State::Loaded : State::Empty;
    self->Log(filled ? "loaded" : "load failed: no fill");
    if (done) done(filled);
  });
  return true;
}

bool AdUnit::Show(std::function<void(ShowOutcome)> closed) {
  if (state_ != State::Loaded) {
    Log("show refused: not loaded");
    return false;
  }
  const AdBehaviour& b = behaviour();
  // Checked before the screen is taken, so a failing ad never appears and `closed` is not called;
  // the false result is the only notice.
  if (b.outcome == ShowOutcome::Failed) {
    state_ = State::Empty;
    Log("show failed");
    return false;
  }
  auto onClosed = [self = shared_from_this(), closed = std::move(closed)](ShowOutcome outcome) {
    if (self->state_ == State::Destroyed) return;
    // Set before `closed` runs, so the handler can start the next load on this unit.
    self->state_ = State::Empty;
    self->Log(std::string("closed: ") + std::string(OutcomeName(outcome)));
    if (closed) closed(outcome);
  };
  // On refusal the state stays Loaded, and the same ad can be shown once the screen is free.
  if (!AdScreen::Present({network_, format_, id_, b.length}, b.outcome, std::move(onClosed))) {
    Log("show refused: another ad covers the screen");
    return false;
  }
  state_ = State::Showing;
  Log("show");
  return true;
}

void AdUnit::Destroy() {
  if (state_ == State::Destroyed) return;
  state_ = State::Destroyed;
  Log("destroyed");
}

}  // namespace sw::sdk
