// Registers the level panels and their level-end flow with the engine.
#pragma once

namespace stackway {

void RegisterPanelTypes();

}  // namespace stackway
