// Holds the white brick material for the level.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/render/material.h"

namespace stackway {

class MaterialManager final : public sw::Behaviour {
 public:
  // Set on creation, so it is empty until then; a manager created later takes the place of an
  // earlier one.
  static inline sw::Ref<MaterialManager> instance;

  sw::Ref<sw::Material> whiteBrickMaterial;

  // Null as long as the field has not been set.
  sw::Material* WhiteBrickMaterial() const { return whiteBrickMaterial.get(); }

  void OnCreate() override { instance = this; }

  template <class Info>
  static void Describe(Info& t) {
    t.Field("whiteBrickMaterial", &MaterialManager::whiteBrickMaterial);
  }
};

}  // namespace stackway
