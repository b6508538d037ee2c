// Stand-in settings live in content/sdk/<name>.json; a copy of the same name in the data folder
// overrides them field by field (a JSON merge patch), so a run or a test can change one value.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/engine/expected.h"

namespace sw::sdk {

inline constexpr std::string_view kAdSettingsFile = "ads.json";
inline constexpr std::string_view kAppSettingsFile = "app.json";
// The files a data folder may hold to override their content/sdk/ namesakes.
inline constexpr std::array<std::string_view, 2> kSettingsOverrides = {kAdSettingsFile,
                                                                       kAppSettingsFile};
[[nodiscard]] inline bool IsSettingsOverride(std::string_view name) {
  for (std::string_view known : kSettingsOverrides)
    if (name == known) return true;
  return false;
}

// Checks a settings document; a failure says what is wrong ("admob.rewarded.fill: ...").
using SettingsCheck = std::function<Expected<>(const nlohmann::json&)>;

// contentDir/sdk/<file> merged with dataDir/<file> (no override with an empty dataDir). A
// missing file is skipped quietly; a file that does not parse or fails `check` is skipped with a
// log line naming the file and the field, so bad data never stops the run. `defaults` is the
// base under both.
nlohmann::json LoadLayeredSettings(std::string_view file, const std::filesystem::path& contentDir,
                                   const std::filesystem::path& dataDir, nlohmann::json defaults,
                                   const SettingsCheck& check);

}  // namespace sw::sdk
