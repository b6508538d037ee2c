/*
 * Supplies the banner sizes, the start-up notice and the ad request builder. Initialize() logs at
 * once but completes through the dispatcher, so the caller has returned before its callback runs.
 */
#include "platform/sdk/admob.h"

#include "platform/sdk/ad_kinds.h"
#include "platform/sdk/dispatcher.h"

namespace sw::admob {

using sdk::AdNetwork;

// Width and height are in density-independent points: 320 by 50 covers 960 by 150 reference pixels
// at 3 pixels per point.
const AdSize AdSize::Banner{320, 50, "banner"};
const AdSize AdSize::MediumRectangle{300, 250, "medium rectangle"};
const AdSize AdSize::IABBanner{468, 60, "IAB banner"};
const AdSize AdSize::Leaderboard{728, 90, "leaderboard"};
// The smart banner spans the screen's width; 320 stands for a phone in portrait.
const AdSize AdSize::SmartBanner{320, 50, "smart banner"};

void Initialize(std::function<void(const InitializationStatus&)> completed) {
  sdk::LogAd(AdNetwork::AdMob, "initialise");
  sdk::Dispatcher::After(0, [completed = std::move(completed)] {
    sdk::LogAd(AdNetwork::AdMob, "initialised");
    if (completed) completed(InitializationStatus{});
  });
}

AdRequest::Builder& AdRequest::Builder::AddTestDevice(std::string deviceId) {
  testDevices_.push_back(std::move(deviceId));
  return *this;
}

AdRequest AdRequest::Builder::Build() const {
  AdRequest request;
  // Copies the list, so the builder can go on being used without changing requests already built.
  request.testDevices_ = testDevices_;
  return request;
}

}  // namespace sw::admob
