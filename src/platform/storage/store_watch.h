// Damage done to the store file from outside (deleted, replaced, truncated or written over, made
// immutable) is noticed within a fraction of a second of play, not only at the next write: a
// crash in between would otherwise leave the next start a damaged file or none.
#pragma once

#include <chrono>

#include "platform/engine/engine.h"

namespace sw {

class StoreWatch final : public System {
 public:
  static constexpr std::chrono::milliseconds kInterval{250};

  // Watches the store the app opened (Preferences) every kInterval of the real clock, however
  // fast or slow frames come.
  void Frame() override;

 private:
  std::chrono::steady_clock::time_point next_{};
};

}  // namespace sw
