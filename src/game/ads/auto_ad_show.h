// Shows an interstitial as soon as it starts, past the pacing of MobilAdsShow.
#pragma once

#include "platform/engine/behaviour.h"

namespace stackway {

class AutoAdShow final : public sw::Behaviour {
 public:
  void OnStart() override;
};

}  // namespace stackway
