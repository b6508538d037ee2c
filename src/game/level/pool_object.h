// What the object pool recycles: anything that names the scene object to park or reuse.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"

namespace stackway {

class IPoolObject {
 public:
  virtual ~IPoolObject() = default;
  virtual sw::GameObject& gameObject_() const = 0;
};

// Makes the scene object that carries it poolable.
class PoolObject final : public sw::Behaviour, public IPoolObject {
 public:
  sw::GameObject& gameObject_() const override { return gameObject(); }
};

}  // namespace stackway
