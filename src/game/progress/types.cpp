/*
 * Registers Prefbs as a component and puts its changeable opening coin amount back to
 * kOpeningCoins.
 */
#include "game/progress/types.h"

#include "game/progress/prefbs.h"
#include "platform/engine/codecs.h"

namespace stackway {

void RegisterProgressTypes() {
  sw::RegisterComponent<Prefbs>("Prefbs");
}

void ResetProgressState() {
  Prefbs::OpeningCoinValue = Prefbs::kOpeningCoins;
}

}  // namespace stackway
