/*
 * Starts AdMob with a callback that ignores the status, so nothing waits here.
 */
#include "game/ads/mobil_ads_intialize.h"

#include "platform/sdk/admob.h"

namespace stackway {

void MobilAdsIntialize::OnStart() {
  sw::admob::Initialize([](const sw::admob::InitializationStatus&) {});
}

}  // namespace stackway
