/*
 * Answers the level code's questions about cars by forwarding to the rival it is handed or to the
 * scene's CarsContext, and keeps no state of its own.
 */
#include "game/cars/cars_for_level.h"

#include "game/cars/auto_destroy.h"
#include "game/cars/base_car.h"
#include "game/cars/car.h"
#include "game/cars/cars_context.h"
#include "game/cars/enemy.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace stackway {

int CarsForLevel::RivalPlatform(const Enemy& rival) const {
  return rival.PlatformIndex();
}

int CarsForLevel::RivalBridge(const Enemy& rival) const {
  return rival.BridgeId();
}

void CarsForLevel::SetRivalBridge(Enemy& rival, int bridge) {
  rival.BridgeId(bridge);
}

int CarsForLevel::PlayerLastBridge() const {
  // The result is -1 both before the player's car has started and while it has entered no bridge.
  const Car* player = sw::SceneService<CarsContext>().player.get();
  return player ? player->lastBridge : -1;
}

void CarsForLevel::GivePower(sw::GameObject& aura, sw::Transform& car, PowerType kind) {
  auto* effect = aura.GetComponent<AutoDestroy>();
  auto* body = car.gameObject().GetComponent<BaseCar>();
  // An aura without an AutoDestroy component grants nothing.
  if (effect) effect->SetTarget(body, kind, &aura);
}

void CarsForLevel::LevelStarting() {
  // Must run before the rivals start: each raises the count, then takes its colour from it, so
  // with player colour 1 the first rival gets (1 + 1) % 4 = 2.
  sw::SceneService<CarsContext>().rivalsStarted = 0;
}

}  // namespace stackway
