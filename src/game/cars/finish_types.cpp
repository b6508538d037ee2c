/*
 * Binds the two finish components to the string names under which the engine's registry knows
 * them.
 */
#include "game/cars/finish_types.h"

#include "game/cars/finish_script.h"
#include "game/cars/finish_x.h"
#include "platform/engine/codecs.h"
#include "platform/engine/reflection.h"

namespace stackway {

void RegisterFinishTypes() {
  sw::RegisterComponent<FinishScript>("FinishScript");
  sw::RegisterComponent<FinishX>("FinishX");
}

}  // namespace stackway
