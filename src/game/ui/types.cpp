#include "game/ui/types.h"

#include "game/ui/panel_manager.h"
#include "platform/engine/reflection.h"

namespace stackway {

void RegisterUiTypes() {
  sw::RegisterComponent<PanelManager>("PanelManager");
}

}  // namespace stackway
