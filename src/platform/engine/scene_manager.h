// Scenes by name or by build-list number. A load happens at the start of the next frame: the old
// scene's objects are destroyed (their destroy hooks run), then the new scene's are created.
#pragma once

#include <string>

#include "platform/engine/event.h"

namespace sw {

class SceneManager {
 public:
  static void LoadScene(const std::string& name);
  static void LoadScene(int buildIndex);
  static std::string activeSceneName();
  // The active scene's number in the build list, or -1 when it is not listed.
  static int activeSceneIndex();
  static int sceneCountInBuildSettings();
  // The name at `buildIndex`, or "" when out of range.
  static std::string SceneNameAt(int buildIndex);

  using LoadFailedEvent = Event<SceneManager, const std::string&, const std::string&>;
  // Raised with the scene name and the reason when a requested scene cannot be loaded; the
  // previous scene then stays.
  [[nodiscard]] static LoadFailedEvent& loadFailed();

 private:
  friend class Engine;  // reports the loads that fail as they happen
  static void ReportLoadFailure(const std::string& scene, const std::string& reason);
};

}  // namespace sw
