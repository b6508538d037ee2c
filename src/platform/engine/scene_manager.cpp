/*
 * Thin static front to the current engine: scene requests are passed to it, and the names and
 * numbers are read from its project's scene list at each call. Failed loads go out through one
 * event shared by the whole process.
 */
#include "platform/engine/scene_manager.h"

#include <fmt/format.h>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace sw {

void SceneManager::LoadScene(const std::string& name) {
  Engine::current().RequestScene(name);
}

void SceneManager::LoadScene(int buildIndex) {
  std::string name = SceneNameAt(buildIndex);
  // An empty name stands for a number out of range; it is logged and raised as an event, and no
  // request is made.
  if (name.empty()) {
    Debug::LogError(fmt::format("scene number {} is not in the build list", buildIndex));
    ReportLoadFailure(std::to_string(buildIndex), "not in the build list");
    return;
  }
  LoadScene(name);
}

std::string SceneManager::activeSceneName() {
  return Engine::current().activeSceneName();
}

int SceneManager::activeSceneIndex() {
  const auto& scenes = Engine::current().project().scenes;
  // If a scene is listed twice, its first number is returned.
  for (size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i] == Engine::current().activeSceneName()) return static_cast<int>(i);
  return -1;
}

int SceneManager::sceneCountInBuildSettings() {
  return static_cast<int>(Engine::current().project().scenes.size());
}

std::string SceneManager::SceneNameAt(int buildIndex) {
  const auto& scenes = Engine::current().project().scenes;
  if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) return "";
  return scenes[static_cast<size_t>(buildIndex)];
}

SceneManager::LoadFailedEvent& SceneManager::loadFailed() {
  static LoadFailedEvent event;
  return event;
}

void SceneManager::ReportLoadFailure(const std::string& scene, const std::string& reason) {
  loadFailed().Raise(scene, reason);
}

}  // namespace sw
