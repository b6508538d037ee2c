/*
 * Wraps an ad unit as an interstitial or rewarded ad and turns its progress into events. Show()
 * hands the unit a closing handler that may lead to a reward, then schedules the opening event.
 * Both callbacks hold the shared state, so the notifiers survive even if the ad object is gone.
 */
#include "platform/sdk/admob_full_screen.h"

#include "platform/sdk/ad_unit.h"
#include "platform/sdk/dispatcher.h"

namespace sw::admob {

using sdk::AdFormat;
using sdk::ShowOutcome;

struct FullScreenAd::State {
  std::shared_ptr<sdk::AdUnit> unit;
  sdk::Notifier<> opening;
  sdk::Notifier<const Reward&> earned;
};

FullScreenAd::FullScreenAd(AdFormat format, std::string unitId)
    : state_(std::make_shared<State>(
          State{sdk::AdUnit::Create(sdk::AdNetwork::AdMob, format, std::move(unitId)), {}, {}})) {}

// Test devices change nothing here: every stand-in ad is a test ad.
void FullScreenAd::LoadAd(const AdRequest&) {
  // No callback is passed, so a caller learns the result by asking IsLoaded().
  state_->unit->Load({});
}

bool FullScreenAd::IsLoaded() const {
  return state_->unit->loaded();
}

void FullScreenAd::Show() {
  auto self = state_;
  bool shown = self->unit->Show([self](ShowOutcome outcome) {
    // Only a rewarded ad that ran its length pays out. Closing one of length 5 after 3 seconds
    // gives Skipped and no reward.
    if (outcome != ShowOutcome::Finished || self->unit->format() != AdFormat::Rewarded) return;
    // Deferred once more, so the reward is raised after the closing has finished and the screen is
    // free.
    sdk::Dispatcher::After(0, [self] {
      self->unit->Log("user earned reward");
      self->earned.Raise(Reward{"reward", 1});
    });
  });
  if (!shown) return;
  sdk::Dispatcher::After(0, [self] {
    // The ad may have been closed or destroyed before this runs, and then no opening is reported.
    if (self->unit->state() != sdk::AdUnit::State::Showing) return;
    self->unit->Log("opening");
    self->opening.Raise();
  });
}

InterstitialAd::InterstitialAd(std::string unitId)
    : FullScreenAd(AdFormat::Interstitial, std::move(unitId)) {}

void InterstitialAd::Destroy() {
  state_->unit->Destroy();
}

sdk::Notifier<>& InterstitialAd::OnAdOpening() {
  // The reference points into the shared state and is valid only while a handle or pending
  // callback keeps that alive.
  return state_->opening;
}

RewardedAd::RewardedAd(std::string unitId) : FullScreenAd(AdFormat::Rewarded, std::move(unitId)) {}

sdk::Notifier<const Reward&>& RewardedAd::OnUserEarnedReward() {
  return state_->earned;
}

}  // namespace sw::admob
