/*
 * Turns a JSON document into ad behaviour per network and format, and holds the one settings
 * object in use. FromJson starts from the defaults and descends through ReadNetwork to the field
 * readers, which write straight into the settings and leave an absent field untouched. The first
 * failure stops the reading and travels back up with the path of the bad value. Load uses this
 * same reading both to check documents and to parse the merged result, but only returns settings;
 * Use puts them in force.
 */
#include "platform/sdk/ad_settings.h"

#include <fmt/format.h>

#include "platform/engine/random.h"
#include "platform/sdk/settings_file.h"

namespace sw::sdk {
namespace {

using nlohmann::json;

constexpr AdFormat kFormats[] = {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded};

std::optional<AdFormat> FormatFromName(const std::string& name) {
  for (AdFormat f : kFormats)
    if (FormatName(f) == name) return f;
  return std::nullopt;
}

// Each reader gets the dotted path of its value, so a problem names the field it is about.
tl::unexpected<Error> Bad(const std::string& path, const std::string& what) {
  return Fail(fmt::format("{}: {}", path, what));
}

Expected<> ReadSeconds(const json& j, const std::string& path, const char* key, double& out) {
  if (!j.contains(key)) return {};
  const json& v = j[key];
  // The type test comes first because get<double>() throws on a string.
  if (!v.is_number() || v.get<double>() < 0)
    return Bad(path + "." + key, "expected seconds (a number >= 0), got " + v.dump());
  out = v.get<double>();
  return {};
}

Expected<> ReadFill(const json& j, const std::string& path, double& out) {
  if (!j.contains("fill")) return {};
  const json& v = j["fill"];
  if (v == "always") {
    out = 1;
  } else if (v == "never") {
    out = 0;
  } else if (v.is_number() && v.get<double>() >= 0 && v.get<double>() <= 1) {
    out = v.get<double>();
  } else {
    return Bad(path + ".fill",
               "expected \"always\", \"never\" or a chance in [0, 1], got " + v.dump());
  }
  return {};
}

Expected<> ReadOutcome(const json& j, const std::string& path, ShowOutcome& out) {
  if (!j.contains("outcome")) return {};
  for (ShowOutcome o : {ShowOutcome::Finished, ShowOutcome::Skipped, ShowOutcome::Failed}) {
    if (j["outcome"] == OutcomeName(o)) {
      out = o;
      return {};
    }
  }
  return Bad(path + ".outcome",
             "expected \"finished\", \"skipped\" or \"failed\", got " + j["outcome"].dump());
}

Expected<> ReadBehaviour(const json& j, const std::string& path, AdBehaviour& out) {
  if (!j.is_object()) return Bad(path, "expected an object, got " + j.dump());
  // Unknown names fail here so that a misspelt field can't pass for an absent one, which would
  // silently keep its default.
  for (const auto& [key, value] : j.items())
    if (key != "fill" && key != "latency" && key != "length" && key != "outcome")
      return Bad(path + "." + key, "unknown field");
  // and_then runs the next reader only after a success, so the first bad field is the one
  // reported. Fields read before it have already been written to `out`.
  return ReadFill(j, path, out.fill)
      .and_then([&] { return ReadSeconds(j, path, "latency", out.latency); })
      .and_then([&] { return ReadSeconds(j, path, "length", out.length); })
      .and_then([&] { return ReadOutcome(j, path, out.outcome); });
}

Expected<> ReadPlacements(const json& j, const std::string& path,
                          std::map<std::string, AdFormat>& out) {
  if (!j.is_object()) return Bad(path, "expected an object of placement: format, got " + j.dump());
  for (const auto& [placement, format] : j.items()) {
    if (placement.empty()) return Bad(path, "a placement id is empty");
    // The type test guards get<std::string>(), which throws on a number; a non-string and an
    // unknown name end in the same error.
    auto f = format.is_string() ? FormatFromName(format.get<std::string>()) : std::nullopt;
    if (!f)
      return Bad(path + "." + placement,
                 "expected \"banner\", \"interstitial\" or \"rewarded\", got " + format.dump());
    out[placement] = *f;
  }
  return {};
}

Expected<> ReadNetwork(const json& j, const std::string& path, AdNetwork network, AdSettings& out) {
  if (!j.is_object()) return Bad(path, "expected an object, got " + j.dump());
  for (const auto& [key, value] : j.items()) {
    Expected<> read;
    // behaviour() returns a reference, so the value is read directly into the slot of this network
    // and format.
    if (auto format = FormatFromName(key))
      read = ReadBehaviour(value, path + "." + key, out.behaviour(network, *format));
    else if (key == "placements" && network == AdNetwork::UnityAds)
      read = ReadPlacements(value, path + "." + key, out.unityPlacements);
    else
      read = Bad(path + "." + key, "unknown field");
    if (!read) return read;
  }
  return {};
}

// Holds the defaults until Use is first called.
AdSettings& CurrentSettings() {
  static AdSettings settings;
  return settings;
}

}  // namespace

// The certain cases return before touching the random source, so they leave its sequence
// unchanged. With a fill of 0.25, a load fills when the value drawn is below 0.25.
bool AdBehaviour::DrawFill() const {
  if (fill >= 1) return true;
  if (fill <= 0) return false;
  return Random::value() < fill;
}

AdBehaviour& AdSettings::behaviour(AdNetwork network, AdFormat format) {
  // The enum values are the indexes, two networks by three formats: UnityAds with Rewarded is
  // [1][2]. A new enumerator needs the array in the header enlarged.
  return behaviours_[static_cast<int>(network)][static_cast<int>(format)];
}

const AdBehaviour& AdSettings::behaviour(AdNetwork network, AdFormat format) const {
  return behaviours_[static_cast<int>(network)][static_cast<int>(format)];
}

Expected<AdSettings> AdSettings::FromJson(const json& document) {
  if (!document.is_object()) return Bad("(document)", "expected an object, got " + document.dump());
  // Stays local until the whole document is read, so a failure discards whatever was read before
  // it.
  AdSettings settings;
  for (const auto& [key, value] : document.items()) {
    Expected<> read;
    if (key == "admob")
      read = ReadNetwork(value, key, AdNetwork::AdMob, settings);
    else if (key == "unityads")
      read = ReadNetwork(value, key, AdNetwork::UnityAds, settings);
    else
      read = Bad(key, "unknown field");
    if (!read) return Fail(read.error());
  }
  return settings;
}

AdSettings AdSettings::Load(const std::filesystem::path& contentDir,
                            const std::filesystem::path& dataDir) {
  auto check = [](const json& document) -> Expected<> {
    if (Expected<AdSettings> settings = FromJson(document); !settings)
      return Fail(settings.error());
    return {};
  };
  json merged = LoadLayeredSettings(kAdSettingsFile, contentDir, dataDir, json::object(), check);
  // A merged document that fails to parse gives plain defaults instead of an error.
  return FromJson(merged).value_or(AdSettings{});
}

const AdSettings& AdSettings::Current() {
  return CurrentSettings();
}

void AdSettings::Use(AdSettings settings) {
  // Assigns into the same object, so a reference from Current() stays valid and sees the new
  // values.
  CurrentSettings() = std::move(settings);
}

}  // namespace sw::sdk
