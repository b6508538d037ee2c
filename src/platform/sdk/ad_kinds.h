// The vocabulary the ad stand-ins share: which network, which format, how a shown ad ended.
#pragma once

#include <string_view>

namespace sw::sdk {

enum class AdNetwork { AdMob, UnityAds };
enum class AdFormat { Banner, Interstitial, Rewarded };
enum class ShowOutcome { Finished, Skipped, Failed };

std::string_view NetworkName(AdNetwork network);
[[nodiscard]] std::string_view FormatName(AdFormat format);
std::string_view OutcomeName(ShowOutcome outcome);

// One debug line per ad event, so a run's ad traffic reads straight from its log:
// "ads: AdMob rewarded 'unit': loaded".
void LogAd(AdNetwork network, AdFormat format, std::string_view id, std::string_view what);
void LogAd(AdNetwork network, std::string_view what);

}  // namespace sw::sdk
