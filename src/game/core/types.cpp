/*
 * Registers the two configuration assets, which must happen before their first Instance() call, as
 * that throws otherwise.
 */
#include "game/core/types.h"

#include "game/core/car_complete.h"
#include "game/core/scene_creator.h"
#include "platform/engine/codecs.h"

namespace stackway {

void RegisterCoreTypes() {
  sw::RegisterAsset<SceneCreator>("SceneCreator");
  sw::RegisterAsset<CarComplete>("CarComplete");
}

}  // namespace stackway
