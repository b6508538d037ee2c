/*
 * Registers Progress with the engine under the string "Prefbs", not "Progress".
 */
#include "game/progress/types.h"

#include "game/progress/progress.h"
#include "platform/engine/codecs.h"

namespace stackway {

void RegisterProgressTypes() {
  sw::RegisterComponent<Progress>("Prefbs");
}

}  // namespace stackway
