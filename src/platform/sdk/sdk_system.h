// Plugs the stand-ins into the frame: installing the system gives every stand-in a fresh start,
// and each frame then pumps them on the engine's real-time clock, so ad notifications (and the
// game code they call back into) run in the frame phase, and ads keep counting down while the
// game-time scale holds play at 0. The player's close of a full-screen ad (an input event) is
// handed to the ad screen first.
#pragma once

#include "platform/engine/engine.h"
#include "platform/sdk/sdk.h"

namespace sw::sdk {

class SdkSystem final : public System {
 public:
  // Between audio and the interface, so a reward paid this frame shows in this frame's UI.
  static constexpr int kOrder = (SystemOrder::Audio + SystemOrder::Ui) / 2;

  explicit SdkSystem(const Folders& folders);
  // Drops the notifications still queued: one left to the end of the process would outlive the
  // ad screen it reports to.
  ~SdkSystem() override;
  [[nodiscard]] int order() const override { return kOrder; }
  void Frame() override;
};

}  // namespace sw::sdk
