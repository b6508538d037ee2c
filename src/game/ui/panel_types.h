// Registers the level panels with the engine.
#pragma once

namespace stackway {

void RegisterPanelTypes();

}  // namespace stackway
