// The settings overrides a run's data folder held, so a replay's scratch folder can hold the same:
// the ad stand-ins' fill and outcomes come from them, and a run depends on those.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/replay/replay_file.h"

namespace stackway {

// Every known override file in `dataDir`, as text, in a fixed order; a missing one is left out.
std::vector<SettingsOverride> TakeSettingsSnapshot(const std::filesystem::path& dataDir);

// Writes each override into `dataDir`; fails naming what could not be written.
sw::Expected<> RestoreSettingsSnapshot(const std::vector<SettingsOverride>& snapshot,
                                       const std::filesystem::path& dataDir);

}  // namespace stackway
