// Registers the menus' component types (the main menu and the small interface components) with
// the engine; the level panels register in panel_types.h.
#pragma once

namespace stackway {

void RegisterUiTypes();

}  // namespace stackway
