/*
 * Builds a settings document in two passes: the content file over the defaults, then the data
 * folder's file over that result. Each pass returns either a merge that passed the check or its
 * base unchanged, so a bad override leaves the content file's values in force.
 */
#include "platform/sdk/settings_file.h"

#include <fstream>
#include <optional>

#include "platform/engine/log.h"

namespace sw::sdk {
namespace {

std::optional<nlohmann::json> ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) Debug::LogError(file.string() + ": cannot be read");
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    Debug::LogError(file.string() + ": not valid JSON: " + e.what() + "; file ignored");
    return std::nullopt;
  }
}

// Layers `file` over `base` when the result passes the check.
nlohmann::json Layer(nlohmann::json base, const std::filesystem::path& file,
                     const SettingsCheck& check) {
  if (file.empty()) return base;
  auto patch = ReadJson(file);
  if (!patch) return base;
  if (!patch->is_object()) {
    Debug::LogError(file.string() + ": expected a JSON object; file ignored");
    return base;
  }
  nlohmann::json merged = base;
  merged.merge_patch(*patch);
  // The merged whole is checked, so one bad field costs the file its good ones too: a new
  // identifier beside an unknown platform changes neither.
  if (std::string problem = check(merged); !problem.empty()) {
    Debug::LogError(file.string() + ": " + problem + "; file ignored");
    return base;
  }
  return merged;
}

}  // namespace

nlohmann::json LoadLayeredSettings(std::string_view file, const std::filesystem::path& contentDir,
                                   const std::filesystem::path& dataDir, nlohmann::json defaults,
                                   const SettingsCheck& check) {
  // Joining an empty folder would name a file in the working directory; the empty path tells Layer
  // to skip the pass.
  std::filesystem::path overrideFile = dataDir.empty() ? dataDir : dataDir / file;
  return Layer(Layer(std::move(defaults), contentDir / "sdk" / file, check), overrideFile, check);
}

}  // namespace sw::sdk
