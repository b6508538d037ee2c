/*
 * Gives the engine the level's panel manager and its level-end components, each under a string
 * name that the compiler does not check against the class.
 */
#include "game/ui/panel_types.h"

#include "game/ui/earned_coins.h"
#include "game/ui/level_complete.h"
#include "game/ui/panel_manager.h"
#include "platform/engine/codecs.h"
#include "platform/engine/reflection.h"

namespace stackway {

void RegisterPanelTypes() {
  sw::RegisterComponent<PanelManager>("PanelManager");
  sw::RegisterComponent<LevelComplete>("LevelComplete");
  sw::RegisterComponent<EarnedCoins>("EarnedCoins");
}

}  // namespace stackway
