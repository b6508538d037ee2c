// The cars' part of a level's context: the player's car, the finish run, the count of rivals
// started, and the cars' events. Like LevelContext it is a scene service: one per level scene,
// made at the first ask and gone with the scene, so each level starts with none of the last
// one's cars or listeners.
#pragma once

#include "platform/engine/event.h"
#include "platform/engine/object.h"

namespace stackway {

class BaseCar;
class Car;
class FinishScript;

struct CarsContext {
  sw::Ref<Car> player;           // set when the player's car starts
  sw::Ref<FinishScript> finish;  // the last one made in the scene
  int rivalsStarted = 0;         // rivals started since the level began; picks their colours

  // Raised once, when the player's car completes the level's last bridge.
  sw::Event<BaseCar> carHasStopped;
  // Raised when the player's car has crossed a bridge onto the next platform (the panel room
  // opens its bridge-complete panel).
  sw::Event<BaseCar> playerCrossedBridge;
  // Raised when a rival completes the last bridge first: the player has lost.
  sw::Event<BaseCar> rivalFinishedFirst;
};

}  // namespace stackway
