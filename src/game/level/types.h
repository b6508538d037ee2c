// Registers the level world's component types (their editor fields and callable methods).
#pragma once

namespace stackway {

void RegisterLevelTypes();

// Puts the room's class-wide fields back to their declared initial values, as at process
// start (hand-over fields, counters, pools, event handlers; not the scene singletons).
void ResetLevelState();

}  // namespace stackway
