/*
 * Builds a settings document by laying up to two JSON files over the caller's defaults, the
 * content folder's first and the data folder's second. A layer is merged into a copy and kept only
 * if the check accepts the whole merged result, so a refused file leaves the layers beneath it
 * intact.
 */
#include "platform/sdk/settings_file.h"

#include <fmt/format.h>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/engine/json_text.h"
#include "platform/engine/log.h"

namespace sw::sdk {
namespace {

std::optional<nlohmann::json> ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    std::error_code ec;
    // The error_code form keeps the existence test from throwing; a file that exists but cannot be
    // opened is logged.
    if (std::filesystem::exists(file, ec))
      Debug::LogError(fmt::format("{}: cannot be read", file.string()));
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  Expected<nlohmann::json> parsed = ParseJson(text.str());
  if (!parsed) {
    Debug::LogError(
        fmt::format("{}: not valid JSON: {}; file ignored", file.string(), parsed.error().message));
    return std::nullopt;
  }
  return std::move(*parsed);
}

// Layers `file` over `base` when the result passes the check.
nlohmann::json Layer(nlohmann::json base, const std::filesystem::path& file,
                     const SettingsCheck& check) {
  if (file.empty()) return base;
  auto patch = ReadJson(file);
  if (!patch) return base;
  if (!patch->is_object()) {
    Debug::LogError(fmt::format("{}: expected a JSON object; file ignored", file.string()));
    return base;
  }
  nlohmann::json merged = base;
  // Objects merge field by field, null removes a field and arrays are replaced whole:
  // {"a":1,"b":2} patched with {"b":3} gives {"a":1,"b":3}.
  merged.merge_patch(*patch);
  if (Expected<> checked = check(merged); !checked) {
    Debug::LogError(fmt::format("{}: {}; file ignored", file.string(), checked.error().message));
    return base;
  }
  return merged;
}

}  // namespace

nlohmann::json LoadLayeredSettings(std::string_view file, const std::filesystem::path& contentDir,
                                   const std::filesystem::path& dataDir, nlohmann::json defaults,
                                   const SettingsCheck& check) {
  std::filesystem::path overrideFile = dataDir.empty() ? dataDir : dataDir / file;
  return Layer(Layer(std::move(defaults), contentDir / "sdk" / file, check), overrideFile, check);
}

}  // namespace sw::sdk
