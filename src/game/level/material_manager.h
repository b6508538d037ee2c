// Holds the white brick material for the level; the level's parts find it in LevelContext.
#pragma once

#include "game/level/level_context.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/engine.h"
#include "platform/render/material.h"

namespace stackway {

class MaterialManager final : public sw::Behaviour {
 public:
  sw::Ref<sw::Material> whiteBrickMaterial;

  // Null as long as the field has not been set.
  sw::Material* WhiteBrickMaterial() const { return whiteBrickMaterial.get(); }

  void OnCreate() override { sw::SceneService<LevelContext>().materials = this; }

  template <class Info>
  static void Describe(Info& t) {
    t.Field("whiteBrickMaterial", &MaterialManager::whiteBrickMaterial);
  }
};

}  // namespace stackway
