/*
 * Turns scene and button names into level indices, logging an error for a name that does not
 * parse.
 */
#include "game/ui/level_numbers.h"

#include <charconv>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"

namespace stackway {

int LevelCount() {
  return sw::SceneManager::sceneCountInBuildSettings() - 3;
}

std::optional<int> LevelIndex(std::string_view name, std::string_view what) {
  int value = 0;
  const char* end = name.data() + name.size();
  auto [ptr, error] = std::from_chars(name.data(), end, value);
  // The whole name must be consumed: "7b" parses as 7 but stops before the end, so it is refused
  // just as "Garage" is.
  if (name.empty() || error != std::errc() || ptr != end) {
    sw::Debug::LogError(std::string(what) + ": \"" + std::string(name) +
                        "\" is not a level number");
    return std::nullopt;
  }
  return value;
}

std::optional<int> ActiveLevelIndex(std::string_view what) {
  return LevelIndex(sw::SceneManager::activeSceneName(), what);
}

}  // namespace stackway
