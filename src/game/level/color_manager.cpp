/*
 * Registers the scene's colour source and blends a three-stop gradient in two halves, each
 * stretched to a full blend: 0.75 falls halfway between midValue and maxValue.
 */
#include "game/level/color_manager.h"

#include "game/level/level_context.h"
#include "platform/engine/engine.h"

namespace stackway {

void ColorManager::OnCreate() {
  sw::SceneService<LevelContext>().colors = this;
}

sw::Color ColorManager::GetColor(float index) const {
  if (index > 0.5f) return sw::Color::Lerp(midValue, maxValue, (index - 0.5f) * 2);
  return sw::Color::Lerp(minValue, midValue, index * 2);
}

}  // namespace stackway
