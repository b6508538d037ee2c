// Registers the progress room's component types with the engine.
#pragma once

namespace stackway {

void RegisterProgressTypes();

// Puts the room's class-wide fields back to their declared initial values, as at process
// start (hand-over fields, counters, pools, event handlers; not the scene singletons).
void ResetProgressState();

}  // namespace stackway
