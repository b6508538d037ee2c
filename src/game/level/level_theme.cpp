/*
 * Applies a theme in two steps: material tints at creation, then the sky at start.
 */
#include "game/level/level_theme.h"

#include <string>

#include "platform/engine/log.h"
#include "platform/render/render_settings.h"

namespace stackway {

void LevelTheme::OnCreate() {
  for (size_t i = 0; i < tints.size(); ++i) {
    if (!tints[i].material) {
      sw::Debug::LogError("LevelTheme '" + gameObject().name() + "': tints[" + std::to_string(i) +
                          "] names no material");
      // One entry without a material does not stop the tints after it.
      continue;
    }
    tints[i].material->color(tints[i].color);
  }
}

void LevelTheme::OnStart() {
  if (skybox) sw::RenderSettings::skybox(skybox.get());
}

}  // namespace stackway
