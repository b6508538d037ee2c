// The scene scheme: the build list holds "MainMenu", "Garage", "Levels" and the level scenes
// "0", "1", ... named by their 0-based level index; level index k is shown and logged as k + 1.
#pragma once

#include <optional>
#include <string_view>

namespace stackway {

// The number of levels: the scenes in the build list minus the three that are not levels.
int LevelCount();
// The level index a scene or button name stands for; nothing (and an error line naming `what`
// and the name) when it is not a decimal integer.
std::optional<int> LevelIndex(std::string_view name, std::string_view what);
// The active scene's level index, as above.
std::optional<int> ActiveLevelIndex(std::string_view what);

}  // namespace stackway
