// stackway: the game. Headless it runs the same frame loop on a simulated clock.
#include <cstdio>
#include <string>
#include <vector>

#include "options.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_manager.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"

namespace {

int Run(const stackway::AppOptions& o) {
  sw::Random::InitState(o.seed);
  // The store opens before any scene runs, so even a short run leaves (or repairs) it.
  sw::Preferences::Open(sw::DataFolder::Prepare(o.dataDir));

  sw::EngineOptions eo;
  eo.contentDir = o.contentDir;
  sw::Engine engine(eo);
  std::string scene = o.scene.empty() ? sw::SceneManager::SceneNameAt(0) : o.scene;
  if (scene.empty()) {
    sw::Debug::LogError("no scene to start: the build list is empty");
    return 1;
  }
  std::string error = engine.LoadSceneNow(scene);
  if (!error.empty()) return 1;
  if (!o.headless) sw::Debug::Log("no display backend in this build; running headless");
  for (long long frame = 0; !o.frames || frame < *o.frames; ++frame)
    engine.Frame();
  sw::Preferences::Close();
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
