// Scene-wide look: the sky material (a vertical gradient from its "_BottomColor" through
// "_HorizonColor" to "_TopColor") and the ambient light. Both go back to their defaults when a
// scene is unloaded; a scene sets its own (the level start sets the sky).
#pragma once

#include "platform/math/color.h"
#include "platform/render/material.h"

namespace sw {

class RenderSettings {
 public:
  static constexpr std::string_view kTopColor = "_TopColor";
  static constexpr std::string_view kHorizonColor = "_HorizonColor";
  static constexpr std::string_view kBottomColor = "_BottomColor";

  static Material* skybox();
  static void skybox(Material* m);
  static Color ambientLight();
  static void ambientLight(Color c);
  static void Reset();
};

}  // namespace sw
