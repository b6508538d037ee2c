// What the player's feedback keeps across scene loads, owned by the engine as an installed
// service (GameRuntime installs it, a test its own): the menus' sounds, which later scenes' copies
// leave in charge. A fresh engine starts without them, as a new app run does.
#pragma once

#include "platform/engine/engine.h"
#include "platform/engine/object.h"

namespace stackway {

class MainMenuMusics;

class FeedbackState final : public sw::System {
 public:
  // The first MainMenuMusics created while none is alive.
  sw::Ref<MainMenuMusics> menuMusics;

  // The current engine's. Throws std::logic_error when none is installed.
  [[nodiscard]] static FeedbackState& Current();
};

}  // namespace stackway
