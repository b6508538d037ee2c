// Registers the menus' component types (the main menu and the small interface components) with
// the engine; the level panels register in panel_types.h.
#pragma once

namespace stackway {

void RegisterUiTypes();

// Puts the level panels' class-wide flag back to its declared initial value, as at process
// start; the menus' state that outlives a scene is MenuState's, fresh with each engine.
void ResetUiState();

}  // namespace stackway
