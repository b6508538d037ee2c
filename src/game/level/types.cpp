/*
 * Registers the level's component classes with the engine, each under its class name as a string.
 */
#include "game/level/types.h"

#include "game/level/brick.h"
#include "game/level/brick_creator.h"
#include "game/level/bridge.h"
#include "game/level/camera_manager.h"
#include "game/level/color_manager.h"
#include "game/level/level_manager.h"
#include "game/level/level_theme.h"
#include "game/level/material_manager.h"
#include "game/level/platform.h"
#include "game/level/power_object.h"
#include "platform/engine/codecs.h"

namespace stackway {

// Renaming a class does not change its string here, so the two have to be kept in step by hand.
// The pool's component is registered apart, by RegisterPoolTypes.
void RegisterLevelTypes() {
  sw::RegisterComponent<LevelManager>("LevelManager");
  sw::RegisterComponent<LevelTheme>("LevelTheme");
  sw::RegisterComponent<Platform>("Platform");
  sw::RegisterComponent<Brick>("Brick");
  sw::RegisterComponent<BrickCreator>("BrickCreator");
  sw::RegisterComponent<MaterialManager>("MaterialManager");
  sw::RegisterComponent<ColorManager>("ColorManager");
  sw::RegisterComponent<Bridge>("Bridge");
  sw::RegisterComponent<PowerObject>("PowerObject");
  sw::RegisterComponent<CameraManager>("CameraManager");
}

}  // namespace stackway
