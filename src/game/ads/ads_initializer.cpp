/*
 * Starts AdMob with an empty callback, so completion is ignored.
 */
#include "game/ads/ads_initializer.h"

#include "platform/sdk/admob.h"

namespace stackway {

void AdsInitializer::OnStart() {
  sw::admob::Initialize([](const sw::admob::InitializationStatus&) {});
}

}  // namespace stackway
