// Registers the advertising room's components and its settings asset with the engine.
#pragma once

namespace stackway {

void RegisterAdsTypes();

// Puts the room's class-wide fields back to their declared initial values, as at process
// start (hand-over fields, counters, pools, event handlers; not the scene singletons).
void ResetAdsState();

}  // namespace stackway
