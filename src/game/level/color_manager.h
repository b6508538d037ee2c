// The garage bars' colour gradient and the car body textures per colour, with the shared car
// material whose "_BaseMap" the cars set. The scene's parts find it in LevelContext.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/math/color.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace stackway {

class ColorManager final : public sw::Behaviour {
 public:
  sw::Color minValue;
  sw::Color maxValue;
  sw::Color midValue;
  // Indexed by GameColors.
  std::vector<sw::Ref<sw::Texture>> textureCars;
  sw::Ref<sw::Material> materialCar;

  // The gradient: minValue at 0, midValue at 0.5, maxValue at 1 (clamped beyond).
  [[nodiscard]] sw::Color GetColor(float index) const;

  // Becomes the scene's colour manager (LevelContext).
  void OnCreate() override;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("minValue", &ColorManager::minValue);
    t.Field("maxValue", &ColorManager::maxValue);
    t.Field("midValue", &ColorManager::midValue);
    t.Field("textureCars", &ColorManager::textureCars);
    t.Field("materialCar", &ColorManager::materialCar);
  }
};

}  // namespace stackway
