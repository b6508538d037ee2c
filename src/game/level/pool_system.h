// A name-keyed recycling pool for scene objects: park an object instead of destroying it, and
// take a parked object of the template's name instead of cloning. A pool is made on demand per
// object name, with an empty holder object named after it plus "s" ("Coin" -> "Coins") under
// which new clones go.
//
// The level's pools live in its context (LevelContext::pools), one set per scene. A holder or a
// parked object destroyed meanwhile is not relied on: the holder is replaced on the next use and
// dead objects are dropped instead of being handed out. Parking one object twice is not detected.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/level/pool_class.h"
#include "game/level/pool_object.h"
#include "platform/engine/game_object.h"

namespace stackway {

class PoolSystem {
 public:
  // A parked object of obj's name, activated and taken out of its pool (it keeps its parent),
  // or else a clone of obj's object under the pool's holder, named exactly like the original.
  sw::GameObject* InstantiatePool(const IPoolObject& obj);
  // Parks obj's object in the pool for its name and deactivates it.
  void DestroyPool(const IPoolObject& obj);
  // The pool for `type` (exact name), made with its holder if absent.
  PoolClass& FindPoolClass(const std::string& type);

  std::vector<std::unique_ptr<PoolClass>> pools;
};

}  // namespace stackway
