/*
 * Turns networks, formats and outcomes into short names and builds the one-line ad log entries
 * from them. The format and outcome names are also what the settings reader compares JSON text
 * against, so changing one changes which settings files are accepted.
 */
#include "platform/sdk/ad_kinds.h"

#include <string>

#include "platform/engine/log.h"

namespace sw::sdk {

std::string_view NetworkName(AdNetwork network) {
  // Every value other than AdMob reads as UnityAds, so a third network would need its own case
  // here.
  return network == AdNetwork::AdMob ? "AdMob" : "UnityAds";
}

std::string_view FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "banner";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
  }
  // Reached only by a value outside the enum, for example one made by a cast.
  return "?";
}

std::string_view OutcomeName(ShowOutcome outcome) {
  switch (outcome) {
    case ShowOutcome::Finished:
      return "finished";
    case ShowOutcome::Skipped:
      return "skipped";
    case ShowOutcome::Failed:
      return "failed";
  }
  return "?";
}

void LogAd(AdNetwork network, AdFormat format, std::string_view id, std::string_view what) {
  std::string line = "ads: ";
  line.append(NetworkName(network)).append(" ").append(FormatName(format));
  line.append(" '").append(id).append("': ").append(what);
  Debug::Log(line);
}

void LogAd(AdNetwork network, std::string_view what) {
  std::string line = "ads: ";
  line.append(NetworkName(network)).append(": ").append(what);
  Debug::Log(line);
}

}  // namespace sw::sdk
