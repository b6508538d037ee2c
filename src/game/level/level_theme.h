// A level's colour theme: new colours for the shared world materials (ground, walls, foundations,
// bridges) and the level's own sky. Recolouring the shared materials in place keeps every piece
// in its batch, so a theme costs no draw calls.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/math/color.h"
#include "platform/render/material.h"

namespace stackway {

class LevelTheme final : public sw::Behaviour {
 public:
  struct Tint {
    sw::Ref<sw::Material> material;
    sw::Color color;

    template <class Info>
    static void Describe(Info& t) {
      t.Field("material", &Tint::material);
      t.Field("color", &Tint::color);
    }
  };

  sw::Ref<sw::Material> skybox;  // unset: the shared sky stays
  std::vector<Tint> tints;

  void OnCreate() override;
  // The level manager sets the shared sky while the scene is created; the level's own follows.
  void OnStart() override;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("skybox", &LevelTheme::skybox);
    t.Field("tints", &LevelTheme::tints);
  }
};

}  // namespace stackway
