// Registers the menu room's component types with the engine.
#pragma once

namespace stackway {

void RegisterUiTypes();

}  // namespace stackway
