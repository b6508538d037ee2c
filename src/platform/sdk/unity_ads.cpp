/*
 * Simulates an ad network on top of ad units, the ad screen and the dispatcher, with its state in
 * one shared record. Initialisation completes in a queued callback, which sends the configured
 * placements through Find to create their units and start loading. Showing a unit queues a start
 * notification; its outcome later queues the finish and starts the next load. Deferred callbacks
 * carry the generation they were made under and do nothing once Reset has moved it on.
 */
#include "platform/sdk/unity_ads.h"

#include <fmt/format.h>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "platform/sdk/ad_screen.h"
#include "platform/sdk/ad_settings.h"
#include "platform/sdk/ad_unit.h"
#include "platform/sdk/dispatcher.h"

namespace sw::unityads {
namespace {

using sdk::AdFormat;
using sdk::AdNetwork;
using sdk::AdUnit;
using sdk::ShowOutcome;

struct Network {
  bool initialising = false;
  bool initialised = false;
  std::vector<Listener*> listeners;
  std::map<std::string, std::shared_ptr<AdUnit>> placements;
  int generation = 0;  // notifications queued before a Reset are dropped
};

Network& Net() {
  static Network network;
  return network;
}

// Runs `notify` for each listener, skipping any removed by an earlier one.
template <class F>
void Notify(const F& notify) {
  // Walks a copy because a listener may add or remove listeners while being told; one added
  // meanwhile waits for the next notification. The live list is searched before the call so that a
  // removed pointer, whose object may be gone, is not used.
  auto listeners = Net().listeners;
  for (Listener* l : listeners)
    if (std::find(Net().listeners.begin(), Net().listeners.end(), l) != Net().listeners.end())
      notify(*l);
}

// Notifies at a later frame and logs `what` as it does, under the placement's network, format
// and id when there is one.
template <class F>
void NotifyLater(std::shared_ptr<AdUnit> unit, std::string what, F notify) {
  // The generation is read when the notification is queued, not when it runs, so a Reset in
  // between drops both the log line and the listener calls. The captured pointer keeps the unit
  // alive until then.
  sdk::Dispatcher::After(0, [generation = Net().generation, unit = std::move(unit),
                             what = std::move(what), notify = std::move(notify)] {
    if (Net().generation != generation) return;
    if (unit)
      unit->Log(what);
    else
      sdk::LogAd(AdNetwork::UnityAds, what);
    Notify(notify);
  });
}

void ReportError(std::shared_ptr<AdUnit> unit, std::string message) {
  NotifyLater(std::move(unit), "error: " + message, [message](Listener& l) { l.OnError(message); });
}

void Load(const std::shared_ptr<AdUnit>& unit) {
  unit->Load([unit, generation = Net().generation](bool filled) {
    // A load without a fill tells listeners nothing; the placement waits for IsReady or a failed
    // Show to try again.
    if (!filled || Net().generation != generation) return;
    unit->Log("ready");
    Notify([&](Listener& l) { l.OnReady(unit->id()); });
  });
}

// The placement as the network knows it, or null with a log line. An empty id is rejected.
std::shared_ptr<AdUnit> Find(const std::string& placementId, std::string_view call) {
  Network& n = Net();
  std::string refused = fmt::format("{} '{}' refused: ", call, placementId);
  if (placementId.empty()) {
    sdk::LogAd(AdNetwork::UnityAds, std::string(call) + " rejected: empty placement");
    return nullptr;
  }
  if (!n.initialised) {
    sdk::LogAd(AdNetwork::UnityAds, refused + "not initialised");
    return nullptr;
  }
  // A unit once created is returned without consulting the settings again.
  if (auto it = n.placements.find(placementId); it != n.placements.end()) return it->second;
  const auto& known = sdk::AdSettings::Current().unityPlacements;
  auto it = known.find(placementId);
  if (it == known.end()) {
    sdk::LogAd(AdNetwork::UnityAds, refused + "unknown placement");
    return nullptr;
  }
  // A placement added to the settings after initialisation starts loading when first asked.
  auto unit = AdUnit::Create(AdNetwork::UnityAds, it->second, placementId);
  // Stored before loading starts, so a later lookup of this id finds the same unit instead of
  // making a second one.
  n.placements[placementId] = unit;
  Load(unit);
  return unit;
}

void FailShow(std::shared_ptr<AdUnit> unit, const std::string& placementId,
              const std::string& why) {
  // Queued before the finish with the same zero delay, so listeners hear the error first. A null
  // unit is fine here: the lines are then logged under the network alone.
  ReportError(unit, fmt::format("show of '{}' failed: {}", placementId, why));
  NotifyLater(unit, "finished (failed)",
              [placementId](Listener& l) { l.OnFinished(placementId, ShowResult::Failed); });
}

ShowResult ResultOf(ShowOutcome outcome) {
  switch (outcome) {
    case ShowOutcome::Finished:
      return ShowResult::Finished;
    case ShowOutcome::Skipped:
      return ShowResult::Skipped;
    case ShowOutcome::Failed:
      return ShowResult::Failed;
  }
  return ShowResult::Failed;
}

// Its address is the key, not its value, so showing and hiding must both pass this same object.
const int kBannerKey = 0;  // identifies the network's one strip on the ad screen

}  // namespace

void Initialize(const std::string& gameId, bool testMode) {
  Network& n = Net();
  // Neither flag is set on this path, so a later call with a proper id can still initialise.
  if (gameId.empty()) {
    ReportError(nullptr, "initialise rejected: empty game id");
    return;
  }
  if (n.initialising || n.initialised) {
    sdk::LogAd(AdNetwork::UnityAds, "initialise ignored: already initialised");
    return;
  }
  // Blocks a second call while completion is still queued; Reset is what clears it.
  n.initialising = true;
  sdk::LogAd(AdNetwork::UnityAds,
             fmt::format("initialise game '{}'{}", gameId, testMode ? " in test mode" : ""));
  int generation = n.generation;
  sdk::Dispatcher::After(0, [generation] {
    Network& n = Net();
    if (n.generation != generation) return;
    // Must be set before the loop, since Find refuses placements while it is false.
    n.initialised = true;
    sdk::LogAd(AdNetwork::UnityAds, "initialised");
    for (const auto& [placement, format] : sdk::AdSettings::Current().unityPlacements)
      Find(placement, "load");
  });
}

bool IsInitialized() {
  return Net().initialised;
}

void AddListener(Listener* listener) {
  // A listener added twice is told twice, and RemoveListener erases both entries.
  if (listener) Net().listeners.push_back(listener);
}

void RemoveListener(Listener* listener) {
  std::erase(Net().listeners, listener);
}

bool IsReady(const std::string& placementId) {
  // Asking has side effects: Find may create the unit and start its load, or log a refusal.
  auto unit = Find(placementId, "is-ready");
  if (!unit) return false;
  // A placement that got no fill tries again when it is asked about.
  if (unit->state() == AdUnit::State::Empty) Load(unit);
  return unit->loaded();
}

void Show(const std::string& placementId) {
  auto unit = Find(placementId, "show");
  if (!unit) {
    if (!placementId.empty()) FailShow(nullptr, placementId, "placement not available");
    return;
  }
  if (unit->format() == AdFormat::Banner) return FailShow(unit, placementId, "a banner placement");
  bool shown = unit->Show([unit, generation = Net().generation](ShowOutcome outcome) {
    if (Net().generation != generation) return;
    // Listeners hear of the finish through the queue, while the next load is started right here.
    ShowResult result = ResultOf(outcome);
    NotifyLater(unit, fmt::format("finished ({})", OutcomeName(outcome)),
                [unit, result](Listener& l) { l.OnFinished(unit->id(), result); });
    Load(unit);
  });
  if (!shown) {
    // A unit that is loaded yet was not shown was kept off by the screen; otherwise it had no ad
    // to show.
    FailShow(unit, placementId, unit->loaded() ? "the screen is taken" : "not ready");
    if (unit->state() == AdUnit::State::Empty) Load(unit);
    return;
  }
  NotifyLater(unit, "started", [placementId](Listener& l) { l.OnStarted(placementId); });
}

void ShowBanner(const std::string& placementId) {
  auto unit = Find(placementId, "show banner");
  if (!unit) return;
  // Banner refusals raise OnError alone, without the failed finish that Show adds.
  if (unit->format() != AdFormat::Banner) return ReportError(unit, "not a banner placement");
  if (!unit->loaded()) return ReportError(unit, "banner not ready");
  sdk::AdScreen::PutBanner(&kBannerKey,
                           {AdNetwork::UnityAds, placementId, 320, 50, sdk::BannerAnchor::Bottom});
  unit->Log("shown");
}

void HideBanner() {
  sdk::AdScreen::RemoveBanner(&kBannerKey);
  sdk::LogAd(AdNetwork::UnityAds, "banner hidden");
}

void Reset() {
  Network& n = Net();
  // The count is carried across the wipe. A callback queued under generation 0 sees 1 after the
  // first Reset and stops; starting again from 0 would let it run in the new session.
  int generation = n.generation + 1;
  n = Network{};
  n.generation = generation;
  sdk::AdScreen::RemoveBanner(&kBannerKey);
}

}  // namespace sw::unityads
