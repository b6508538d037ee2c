// The folder that holds the player's data (the preferences store, logs): the --data-dir flag,
// else the environment variable STACKWAY_DATA_DIR, else $XDG_DATA_HOME/stackway, else
// ~/.local/share/stackway.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sw {

class DataFolder {
 public:
  static constexpr const char* kEnvironmentVariable = "STACKWAY_DATA_DIR";

  // `flag` is the value given to --data-dir, empty when the flag was not given.
  static std::filesystem::path Resolve(std::string_view flag = {});
  // What is wrong with the variable, or "" when nothing is: set but empty, it would quietly
  // stand for the player's own folder. The command line refuses that before resolving.
  static std::string VariableFault();
  // Resolves and creates the folder with its parents. A folder that cannot be created is logged
  // and returned all the same: the store opened there keeps its values in memory.
  static std::filesystem::path Prepare(std::string_view flag = {});
};

}  // namespace sw
