/*
 * Makes the finish components known to the engine by name, once RegisterFinishTypes has been
 * called.
 */
#include "game/level/finish_types.h"

#include "game/level/finish_script.h"
#include "game/level/finish_x.h"
#include "platform/engine/codecs.h"
#include "platform/engine/reflection.h"

namespace stackway {

void RegisterFinishTypes() {
  sw::RegisterComponent<FinishScript>("FinishScript");
  sw::RegisterComponent<FinishX>("FinishX");
}

}  // namespace stackway
