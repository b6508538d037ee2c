// One pool: the parked objects of one object name, and the holder new clones are placed under.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"

namespace stackway {

class PoolClass {
 public:
  PoolClass(std::string _type, sw::Transform* _parent) : type(std::move(_type)), parent(_parent) {}

  const std::string& TypePool() const { return type; }
  sw::Transform* Parent() const { return parent.get(); }

  // Parked objects, first parked first reused.
  std::vector<sw::Ref<sw::GameObject>> pools;

 private:
  friend class PoolSystem;  // replaces a holder that went with its scene

  std::string type;
  sw::Ref<sw::Transform> parent;
};

}  // namespace stackway
