// stackway: the game, in a window, or headless. Both run the same frame loop on the same fixed
// 1/60 s frame; the window presents each frame at 60 frames per second.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "game/runtime/game_runtime.h"
#include "options.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/sdk/application.h"
#if STACKWAY_HAS_DESKTOP
#include "platform/audio/audio.h"
#include "platform/backend/sdl/desktop_backend.h"
#include "platform/backend/sdl/desktop_ui.h"
#include "platform/backend/sdl/mixer_audio_device.h"
#include "platform/render/render_system.h"
#endif

namespace {

bool Running(const stackway::AppOptions& o, long long frame) {
  return (!o.frames || frame < *o.frames) && !sw::Application::quitRequested();
}

#if STACKWAY_HAS_DESKTOP
// The frames in a window: drawn by the GL backend, heard through the mixer. Returns the exit
// code, or nullopt when no window can be had (the caller then runs headless).
std::optional<int> RunWindowed(sw::Engine& engine, const stackway::AppOptions& o,
                               const std::string& dataDir) {
  sw::DesktopBackend backend;
  sw::DesktopOptions d;
  d.fullscreen = o.fullscreen;
  d.dataDir = dataDir;
  std::string error;
  if (!backend.Open(d, error)) {
    sw::Debug::LogError(error);
    return std::nullopt;
  }
  sw::DesktopUi ui;
  if (!ui.Attach(backend, error)) {
    sw::Debug::LogError(error);
    return 1;
  }
  if (!error.empty()) sw::Debug::LogError(error);  // no fonts: everything but text draws
  if (auto mixer = sw::MixerAudioDevice::Open()) sw::Audio::UseDevice(std::move(mixer));
  auto* render = engine.FindSystem<sw::RenderSystem>();
  render->output(&backend);
  int code = 0;
  for (long long frame = 0; Running(o, frame); ++frame) {
    backend.PumpEvents();
    if (backend.quitRequested()) break;
    engine.Frame();
    if (!o.screenshot.empty() && frame + 1 == *o.frames) {
      std::string problem = backend.SaveScreenshot(o.screenshot);
      if (!problem.empty()) {
        sw::Debug::LogError("screenshot: " + problem);
        code = 1;
      }
      // Read by the end-to-end tests and the frame benchmark.
      sw::Debug::Log("draw calls: " + std::to_string(backend.lastDrawCalls() + ui.lastDrawCalls()) +
                     " (scene " + std::to_string(backend.lastDrawCalls()) + ", interface " +
                     std::to_string(ui.lastDrawCalls()) + ")");
    }
    backend.Present();
  }
  render->output(nullptr);
  sw::Audio::UseDevice(nullptr);  // before SDL goes
  return code;
}
#endif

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
  if (!o.headless) {
#if STACKWAY_HAS_DESKTOP
    if (auto code = RunWindowed(engine, o, runtime.dataDir().string())) return *code;
    if (!o.screenshot.empty()) return 1;
    sw::Debug::Log("no window; running headless");
#else
    sw::Debug::Log("no display backend in this build; running headless");
    if (!o.screenshot.empty()) return 1;
#endif
  }
  for (long long frame = 0; Running(o, frame); ++frame)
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
