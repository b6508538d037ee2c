// How the stand-in ad networks behave, per network and format: whether a load fills, how long
// it takes, and how a shown ad ends. Read from content/sdk/ads.json (field by field overridable
// by data-folder/ads.json); tests set it directly with Use.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/engine/expected.h"
#include "platform/sdk/ad_kinds.h"

namespace sw::sdk {

struct AdBehaviour {
  double fill = 1;     // chance that a load fills: 1 always, 0 never, else drawn per load
  double latency = 1;  // real seconds from a load to its result
  double length = 5;   // real seconds a full-screen ad stays up before it closes itself
  ShowOutcome outcome = ShowOutcome::Finished;  // how a full-screen ad that runs its length ends

  // Draws whether one load fills (from the seeded random source, only when in doubt).
  [[nodiscard]] bool DrawFill() const;
};

class AdSettings {
 public:
  AdBehaviour& behaviour(AdNetwork network, AdFormat format);
  [[nodiscard]] const AdBehaviour& behaviour(AdNetwork network, AdFormat format) const;

  // The Unity network's placements and their formats (what its dashboard would say). A placement
  // not listed here is unknown to the network and never becomes ready.
  std::map<std::string, AdFormat> unityPlacements;

  // The settings a document describes; a failure names the bad field.
  static Expected<AdSettings> FromJson(const nlohmann::json& document);
  static AdSettings Load(const std::filesystem::path& contentDir,
                         const std::filesystem::path& dataDir);

  // The settings the stand-ins use now.
  static const AdSettings& Current();
  static void Use(AdSettings settings);

 private:
  std::array<std::array<AdBehaviour, 3>, 2> behaviours_{};
};

}  // namespace sw::sdk
