#include "game/runtime/broken_scene_fallback.h"

#include <fmt/format.h>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"

namespace stackway {
namespace {

constexpr const char* kMainMenu = "MainMenu";

void BackToMainMenu(const std::string& scene, const std::string& reason) {
  if (scene == kMainMenu) return;  // the engine has logged it; there is nowhere to go back to
  sw::Debug::LogError(
      fmt::format("scene \"{}\" cannot be played ({}); back to the main menu", scene, reason));
  sw::SceneManager::LoadScene(kMainMenu);
}

}  // namespace

sw::Connection StartBrokenSceneFallback() {
  return sw::SceneManager::loadFailed().Connect(&BackToMainMenu);
}

}  // namespace stackway
