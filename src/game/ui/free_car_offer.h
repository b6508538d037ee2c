// The garage's free-car offer: a button that, for a rewarded ad, opens the free-car panel
// (CarUnlockPanel), which grants the next car not yet had. While the panel is up the showroom
// hides and the panel's stand shows the car in its place; the panel's buttons open the garage
// afresh, which then shows the car owned. The button stays hidden in the garage's offer mode,
// which has a car of its own on offer, and once every car is had. Pressed before the ad has
// loaded, it says so and waits a few seconds for it, taking it once loaded, else it says to try
// later.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/hook.h"
#include "platform/ui/text.h"

namespace stackway {

class AdPacing;

class FreeCarOffer final : public sw::Behaviour {
 public:
  sw::Ref<sw::GameObject> panel;                  // the CarUnlockPanel's object, hidden at first
  sw::Ref<sw::GameObject> stand;                  // where the panel's car stands, hidden with it
  std::vector<sw::Ref<sw::GameObject>> showroom;  // hidden while the panel is up
  sw::Ref<sw::Text> carName;                      // on the panel: the name of the car granted

  static constexpr float kAdWait = 5;  // seconds the button waits for an ad still loading
  static constexpr const char* kLoading = "AD LOADING...";
  static constexpr const char* kNoAd = "NO AD RIGHT NOW - TRY AGAIN LATER";

  void OnStart() override;
  void OnFrame() override;
  // The button: a rewarded ad whose reward opens the panel.
  void Press();
  // The reward: the panel, named for the car it grants, and its stand in the showroom's place.
  void Open();
  // The panel's buttons: the garage afresh.
  void Close();

  template <class Info>
  static void Describe(Info& t) {
    t.Field("panel", &FreeCarOffer::panel);
    t.Field("stand", &FreeCarOffer::stand);
    t.Field("showroom", &FreeCarOffer::showroom);
    t.Field("carName", &FreeCarOffer::carName);
    t.Method("Press", &FreeCarOffer::Press);
    t.Method("Close", &FreeCarOffer::Close);
  }

 private:
  // The scene's ad pacing, or nullptr (logged).
  [[nodiscard]] AdPacing* Pacing() const;

  sw::Hook reward_;
  float adWait_ = 0;  // seconds still to wait for a loading ad; 0: not waiting
};

}  // namespace stackway
