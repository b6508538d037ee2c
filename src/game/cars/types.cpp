#include "game/cars/types.h"

#include "game/cars/auto_destroy.h"
#include "game/cars/base_car.h"
#include "game/cars/car.h"
#include "game/cars/car_effects.h"
#include "game/cars/enemy.h"
#include "game/level/bridge.h"
#include "game/level/car_links.h"
#include "platform/engine/codecs.h"
#include "platform/engine/game_object.h"
#include "platform/engine/reflection.h"
#include "platform/physics/physics_body.h"

namespace stackway {

void RegisterCarTypes() {
  sw::RegisterComponent<Car>("Car");
  sw::RegisterComponent<AutoDestroy>("AutoDestroy");
  sw::RegisterComponent<CarEffects>("CarEffects");
  RegisterEnemyType();
  CarLinks::ourCarLastBridge = [] { return Car::ourcar ? Car::ourcar->lastBridge : -1; };
  CarLinks::givePower = [](sw::GameObject& aura, sw::Transform& car, bool destroying) {
    auto* effect = aura.GetComponent<AutoDestroy>();
    auto* body = car.gameObject().GetComponent<BaseCar>();
    if (effect) effect->SetTarget(body, destroying, &aura);
  };
}

}  // namespace stackway
