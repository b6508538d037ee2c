// The stored progress a run begins with, so a replay can begin from the same: every key the game
// keeps (see Progress), the per-car keys of every car in the catalogue included.
#pragma once

#include <vector>

#include "game/replay/replay_file.h"

namespace stackway {

// The game's keys that the open store holds, in a fixed order.
std::vector<StoredPref> TakeProgressSnapshot();

// Writes every value of `snapshot` into the open store.
void RestoreProgressSnapshot(const std::vector<StoredPref>& snapshot);

}  // namespace stackway
