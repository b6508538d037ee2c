/*
 * Builds the one-line report of the player's car. PlayerLine looks up the car, scene name and
 * pause panel when called and keeps nothing between calls; HeadingDegrees turns the car's facing
 * into the printed angle.
 */
#include "game/replay/player_line.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "game/cars/car.h"
#include "game/cars/cars_context.h"
#include "game/ui/panel_manager.h"
#include "game/ui/ui_context.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_manager.h"
#include "platform/math/functions.h"

namespace stackway {
namespace {

bool PausePanelUp() {
  PanelManager* panels = sw::SceneService<UiContext>().panels.get();
  return panels && panels->pauseDialogPanel && panels->pauseDialogPanel->activeInHierarchy();
}

}  // namespace

float HeadingDegrees(sw::Vector3 forward) {
  // x comes first so that zero lies along +z: a forward of (1, 0, 0) gives atan2(1, 0), which is
  // 90.
  float degrees = sw::Atan2(forward.x, forward.z) * 180 / std::numbers::pi_v<float>;
  // To the tenth the line prints, so that a hair west of north reads 0.0, not 360.0.
  float tenths = std::round(degrees * 10) / 10;
  // -90 becomes 270; -0.04 rounds to -0.0, becomes 360 and wraps to 0 below.
  if (std::signbit(tenths)) tenths += 360;  // -0.0 too, which would print as "-0.0"
  return tenths >= 360 ? tenths - 360 : tenths;
}

std::string PlayerLine() {
  Car* car = sw::SceneService<CarsContext>().player.get();
  std::string fields = "x=- z=- heading=- stack=- platform=-";
  if (car) {
    sw::Vector3 at = car->transform().position();
    fields = fmt::format("x={:.2f} z={:.2f} heading={:.1f} stack={} platform={}", at.x, at.z,
                         HeadingDegrees(car->transform().forward()), car->GetBricksCount(),
                         car->PlatformIndex());
  }
  return fmt::format("player scene={} {} paused={}", sw::SceneManager::activeSceneName(), fields,
                     PausePanelUp() ? 1 : 0);
}

}  // namespace stackway
