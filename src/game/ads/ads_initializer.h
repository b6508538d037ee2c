// Starts the AdMob network when it starts, for scenes that want it up before the ad manager.
#pragma once

#include "platform/engine/behaviour.h"

namespace stackway {

class AdsInitializer final : public sw::Behaviour {
 public:
  void OnStart() override;
};

}  // namespace stackway
