#include "game/replay/player_line.h"

#include <cstdio>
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
  float degrees = sw::Atan2(forward.x, forward.z) * 180 / std::numbers::pi_v<float>;
  return degrees < 0 ? degrees + 360 : degrees;
}

std::string PlayerLine() {
  std::string line = "player scene=" + sw::SceneManager::activeSceneName();
  Car* car = sw::SceneService<CarsContext>().player.get();
  char fields[160];
  if (car) {
    sw::Vector3 at = car->transform().position();
    std::snprintf(fields, sizeof fields, " x=%.2f z=%.2f heading=%.1f stack=%d platform=%d", at.x,
                  at.z, HeadingDegrees(car->transform().forward()), car->GetBricksCount(),
                  car->PlatformIndex());
  } else {
    std::snprintf(fields, sizeof fields, " x=- z=- heading=- stack=- platform=-");
  }
  return line + fields + " paused=" + (PausePanelUp() ? "1" : "0");
}

}  // namespace stackway
