/*
 * Enters three car components in the engine's type registry under the names their strings give,
 * then leaves the enemy type to its own function.
 */
#include "game/cars/types.h"

#include "game/cars/auto_destroy.h"
#include "game/cars/base_car.h"
#include "game/cars/car.h"
#include "game/cars/car_effects.h"
#include "game/cars/enemy.h"
#include "platform/engine/codecs.h"
#include "platform/engine/reflection.h"

namespace stackway {

void RegisterCarTypes() {
  sw::RegisterComponent<Car>("Car");
  sw::RegisterComponent<AutoDestroy>("AutoDestroy");
  sw::RegisterComponent<CarEffects>("CarEffects");
  RegisterEnemyType();
}

}  // namespace stackway
