// What the menus keep across scene loads, owned by the engine as an installed service (GameRuntime
// installs it, a test its own), so a fresh engine starts it as a new app run does: what a level
// end hands the garage and the main menu, the name shown, and the rating prompt's pacing.
#pragma once

#include <string>

#include "platform/engine/engine.h"

namespace stackway {

// The garage's mode, set before its scene loads: browse (`buyCar` false) opens on the selected
// car; offer (`buyCar` true) opens on car `idBuy`, for coins or, when `rewardedOffer`, for a
// rewarded ad.
struct GarageHandOver {
  bool buyCar = false;         // open in offer mode
  int idBuy = 0;               // the car to offer
  bool rewardedOffer = false;  // offer it for a rewarded ad: coins are short
  // Label of the main menu's play button after the garage's way back: "NEXT" when true, else
  // "RETRY".
  bool win = false;
};

// The main menu's play button label: while `replaced`, `text` stands instead of the scene's.
struct PlayLabel {
  static constexpr const char* kPlay = "PLAY";
  static constexpr const char* kNext = "NEXT";    // after a won level
  static constexpr const char* kRetry = "RETRY";  // after a lost one
  std::string text = kPlay;
  bool replaced = false;
};

class MenuState final : public sw::System {
 public:
  // Level starts before the first rating prompt may open.
  static constexpr int kRateFirstDue = 5;

  GarageHandOver garage;
  PlayLabel playLabel;
  // The name shown; restored into the input when the player enters a blank name.
  std::string playerName;
  // The level index Play starts once; -1: the furthest level.
  int valueLevel = -1;
  // Level starts still to go before the rating prompt may open; may go negative.
  int remainRate = kRateFirstDue;

  // The current engine's. Throws std::logic_error when none is installed.
  [[nodiscard]] static MenuState& Current();
};

}  // namespace stackway
