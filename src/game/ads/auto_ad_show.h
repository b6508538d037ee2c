// Shows an interstitial as soon as it starts, past the pacing of AdPacing.
#pragma once

#include "platform/engine/behaviour.h"

namespace stackway {

class AutoAdShow final : public sw::Behaviour {
 public:
  void OnStart() override;
};

}  // namespace stackway
