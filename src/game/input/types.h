// Registers the input room's component types.
#pragma once

namespace stackway {

void RegisterInputTypes();

// Puts the room's class-wide fields back to their declared initial values, as at process
// start (hand-over fields, counters, pools, event handlers; not the scene singletons).
void ResetInputState();

}  // namespace stackway
