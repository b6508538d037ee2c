// Registers the car room's component types with the engine.
#pragma once

namespace stackway {

void RegisterCarTypes();

// Puts the room's class-wide fields back to their declared initial values, as at process
// start (hand-over fields, counters, pools, event handlers; not the scene singletons).
void ResetCarState();

}  // namespace stackway
