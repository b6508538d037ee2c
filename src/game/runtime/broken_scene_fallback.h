// A scene that cannot be loaded (a missing or broken level file) must not strand the player:
// the engine keeps the old scene, and this sends the player back to the main menu, with a log
// line naming the scene and the reason. A main menu that cannot load itself is only logged.
#pragma once

#include "platform/engine/event.h"

namespace stackway {

// Listens for failed scene loads while the connection lives.
[[nodiscard]] sw::Connection StartBrokenSceneFallback();

}  // namespace stackway
