/*
 * Reads the ad behaviour settings from JSON and holds the set currently in use. FromJson() walks
 * the document from network to format to field, and each reader returns false at the first
 * problem, which ends the whole read. Fields that are absent keep the defaults of AdBehaviour.
 * Load() only returns settings; they take effect when passed to Use(), and Current() gives
 * defaults until then.
 */
#include "platform/sdk/ad_settings.h"

#include "platform/engine/random.h"
#include "platform/sdk/settings_file.h"

namespace sw::sdk {
namespace {

using nlohmann::json;

// A format has to be listed here to be recognised in a settings file.
constexpr AdFormat kFormats[] = {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded};

// Searches through FormatName(), so the names read from settings are the names written to the log.
// The match is exact and case-sensitive.
std::optional<AdFormat> FormatFromName(const std::string& name) {
  for (AdFormat f : kFormats)
    if (FormatName(f) == name) return f;
  return std::nullopt;
}

// Each reader gets the dotted path of its value, so a problem names the field it is about.
bool Fail(std::string& problem, const std::string& path, const std::string& what) {
  // Returns false so that a reader can report and leave in one statement. The path grows on the
  // way down, as in "admob.rewarded.latency".
  problem = path + ": " + what;
  return false;
}

bool ReadSeconds(const json& j, const std::string& path, const char* key, double& out,
                 std::string& problem) {
  // A missing field is not an error: `out` is left alone. With {"fill": 0.25} as the whole
  // behaviour, latency stays 1 and length stays 5.
  if (!j.contains(key)) return true;
  const json& v = j[key];
  if (!v.is_number() || v.get<double>() < 0)
    return Fail(problem, path + "." + key, "expected seconds (a number >= 0), got " + v.dump());
  out = v.get<double>();
  return true;
}

bool ReadFill(const json& j, const std::string& path, double& out, std::string& problem) {
  if (!j.contains("fill")) return true;
  const json& v = j["fill"];
  // Comparing a JSON value of another type with a string is simply unequal, so numbers fall
  // through to the range check and anything else ends as a problem.
  if (v == "always") {
    out = 1;
  } else if (v == "never") {
    out = 0;
  } else if (v.is_number() && v.get<double>() >= 0 && v.get<double>() <= 1) {
    out = v.get<double>();
  } else {
    return Fail(problem, path + ".fill",
                "expected \"always\", \"never\" or a chance in [0, 1], got " + v.dump());
  }
  return true;
}

bool ReadOutcome(const json& j, const std::string& path, ShowOutcome& out, std::string& problem) {
  if (!j.contains("outcome")) return true;
  for (ShowOutcome o : {ShowOutcome::Finished, ShowOutcome::Skipped, ShowOutcome::Failed}) {
    if (j["outcome"] == OutcomeName(o)) {
      out = o;
      return true;
    }
  }
  return Fail(problem, path + ".outcome",
              "expected \"finished\", \"skipped\" or \"failed\", got " + j["outcome"].dump());
}

bool ReadBehaviour(const json& j, const std::string& path, AdBehaviour& out, std::string& problem) {
  if (!j.is_object()) return Fail(problem, path, "expected an object, got " + j.dump());
  // Unknown keys are refused before any field is read, so a misspelt field is reported instead of
  // silently leaving its default in place.
  for (const auto& [key, value] : j.items())
    if (key != "fill" && key != "latency" && key != "length" && key != "outcome")
      return Fail(problem, path + "." + key, "unknown field");
  // The && chain stops at the first reader that fails, which keeps `problem` about that field.
  // Earlier fields may already be written to `out` by then; FromJson() discards the settings in
  // that case.
  return ReadFill(j, path, out.fill, problem) &&
         ReadSeconds(j, path, "latency", out.latency, problem) &&
         ReadSeconds(j, path, "length", out.length, problem) &&
         ReadOutcome(j, path, out.outcome, problem);
}

bool ReadPlacements(const json& j, const std::string& path, std::map<std::string, AdFormat>& out,
                    std::string& problem) {
  if (!j.is_object())
    return Fail(problem, path, "expected an object of placement: format, got " + j.dump());
  for (const auto& [placement, format] : j.items()) {
    if (placement.empty()) return Fail(problem, path, "a placement id is empty");
    // The type is checked first because get<std::string>() throws on a JSON value that is not a
    // string.
    auto f = format.is_string() ? FormatFromName(format.get<std::string>()) : std::nullopt;
    if (!f)
      return Fail(problem, path + "." + placement,
                  "expected \"banner\", \"interstitial\" or \"rewarded\", got " + format.dump());
    out[placement] = *f;
  }
  return true;
}

bool ReadNetwork(const json& j, const std::string& path, AdNetwork network, AdSettings& out,
                 std::string& problem) {
  if (!j.is_object()) return Fail(problem, path, "expected an object, got " + j.dump());
  for (const auto& [key, value] : j.items()) {
    bool good;
    // Format names are tried first. "placements" is accepted for the Unity network only; under
    // "admob" it is an unknown field.
    if (auto format = FormatFromName(key))
      good = ReadBehaviour(value, path + "." + key, out.behaviour(network, *format), problem);
    else if (key == "placements" && network == AdNetwork::UnityAds)
      good = ReadPlacements(value, path + "." + key, out.unityPlacements, problem);
    else
      good = Fail(problem, path + "." + key, "unknown field");
    if (!good) return false;
  }
  return true;
}

AdSettings& CurrentSettings() {
  static AdSettings settings;
  return settings;
}

}  // namespace

bool AdBehaviour::DrawFill() const {
  // The certain cases return without touching Random, so they don't shift the seeded sequence that
  // other draws depend on. A fill of 0.25 succeeds when the drawn value is below 0.25.
  if (fill >= 1) return true;
  if (fill <= 0) return false;
  return Random::value() < fill;
}

AdBehaviour& AdSettings::behaviour(AdNetwork network, AdFormat format) {
  // The enum values are the indices, so UnityAds with Rewarded is [1][2]. The array is 2 by 3: a
  // new network or format needs it enlarged, or this reads past its end.
  return behaviours_[static_cast<int>(network)][static_cast<int>(format)];
}

const AdBehaviour& AdSettings::behaviour(AdNetwork network, AdFormat format) const {
  return behaviours_[static_cast<int>(network)][static_cast<int>(format)];
}

std::optional<AdSettings> AdSettings::FromJson(const json& document, std::string& problem) {
  if (!document.is_object()) {
    Fail(problem, "(document)", "expected an object, got " + document.dump());
    return std::nullopt;
  }
  AdSettings settings;
  for (const auto& [key, value] : document.items()) {
    bool good;
    if (key == "admob")
      good = ReadNetwork(value, key, AdNetwork::AdMob, settings, problem);
    else if (key == "unityads")
      good = ReadNetwork(value, key, AdNetwork::UnityAds, settings, problem);
    else
      good = Fail(problem, key, "unknown field");
    if (!good) return std::nullopt;
  }
  return settings;
}

AdSettings AdSettings::Load(const std::filesystem::path& contentDir,
                            const std::filesystem::path& dataDir) {
  // Reduces FromJson() to its message; an empty string means the document is valid.
  auto check = [](const json& document) {
    std::string problem;
    FromJson(document, problem);
    return problem;
  };
  json merged = LoadLayeredSettings(kAdSettingsFile, contentDir, dataDir, json::object(), check);
  std::string problem;
  // If the merged document is still not valid, the result is plain defaults with no placements,
  // never a partly read document.
  return FromJson(merged, problem).value_or(AdSettings{});
}

const AdSettings& AdSettings::Current() {
  return CurrentSettings();
}

void AdSettings::Use(AdSettings settings) {
  // Assigns into the one shared object, so references from Current() and behaviour() stay valid
  // but show the new values from here on.
  CurrentSettings() = std::move(settings);
}

}  // namespace sw::sdk
