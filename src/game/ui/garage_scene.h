// The garage's hand-over fields: the level-end flow and the main menu write them before they
// load "Garage", and the garage reads them when it starts. They live for the app run.
#pragma once

#include "platform/engine/behaviour.h"

namespace stackway {

class GarageScene final : public sw::Behaviour {
 public:
  static inline bool buycar = false;      // open in offer mode
  static inline int idBuy = 0;            // the car to offer
  static inline bool rewardedid = false;  // offer it for a rewarded ad: coins are short
  // Label of the main menu's play button after leaving the garage: "NEXT" when true.
  static inline bool win = false;
};

}  // namespace stackway
