/*
 * Registers PoolObject with the engine as a component, under its own class name.
 */
#include "game/level/pool_types.h"

#include "game/level/pool_object.h"
#include "platform/engine/codecs.h"

namespace stackway {

void RegisterPoolTypes() {
  sw::RegisterComponent<PoolObject>("PoolObject");
}

}  // namespace stackway
