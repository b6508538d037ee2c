// stackway: the game. Headless it runs the same frame loop on a simulated clock.
#include <cstdio>
#include <string>
#include <vector>

#include "game/runtime/game_runtime.h"
#include "options.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/sdk/application.h"

namespace {

int Run(const stackway::AppOptions& o) {
  stackway::RuntimeOptions ro;
  ro.contentDir = o.contentDir;
  ro.dataDir = o.dataDir;
  ro.seed = o.seed;
  stackway::GameRuntime runtime(ro);
  sw::Engine& engine = runtime.engine();
  std::string scene = o.scene.empty() ? sw::SceneManager::SceneNameAt(0) : o.scene;
  if (scene.empty()) {
    sw::Debug::LogError("no scene to start: the build list is empty");
    return 1;
  }
  std::string error = engine.LoadSceneNow(scene);
  if (!error.empty()) return 1;
  if (!o.headless) sw::Debug::Log("no display backend in this build; running headless");
  for (long long frame = 0; (!o.frames || frame < *o.frames) && !sw::Application::quitRequested();
       ++frame)
    engine.Frame();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = stackway::ParseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "stackway: %s\n%s", error.c_str(), stackway::Usage().c_str());
    return 2;
  }
  if (options->help) {
    std::printf("%s", stackway::Usage().c_str());
    return 0;
  }
  return Run(*options);
}
