// Registers the menus' component types (the main menu and the small interface components) with
// the engine; the level panels register in panel_types.h.
#pragma once

namespace stackway {

void RegisterUiTypes();

// Puts the room's class-wide fields back to their declared initial values, as at process
// start (hand-over fields, counters, pools, event handlers; not the scene singletons).
void ResetUiState();

}  // namespace stackway
