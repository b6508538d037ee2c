// stackway: the game, in a window, or headless. Headless, each frame advances a simulated 1/60 s.
// In the window game time follows the real clock (the engine caps one frame's step), so a slow
// machine or a fast screen plays at the same speed; the bot, recordings and screenshots keep the
// simulated clock there too, so a seed gives the same run and frame N the same picture.
#include <fmt/format.h>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "game/bot/autoplay.h"
#include "game/progress/progress.h"
#include "game/replay/hash_reporter.h"
#include "game/runtime/game_runtime.h"
#include "options.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_manager.h"
#include "platform/sdk/application.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/folder_lock.h"
#include "recording.h"
#include "shot_script.h"
#if STACKWAY_HAS_DESKTOP
#include "platform/audio/audio.h"
#include "platform/backend/sdl/desktop_backend.h"
#include "platform/backend/sdl/desktop_ui.h"
#include "platform/backend/sdl/message_box.h"
#include "platform/backend/sdl/mixer_audio_device.h"
#include "platform/render/render_system.h"
#endif

namespace {

stackway::Autoplay* bot = nullptr;
stackway::ShotScript* shots = nullptr;  // with --tap or --shot-at

bool Running(const stackway::AppOptions& o, long long frame) {
  return (!o.frames || frame < *o.frames) && !sw::Application::quitRequested() &&
         !(bot && bot->done());
}

// The scene a run opens with: the one asked for, else the first of the build list. The bot
// starts at the main menu when the game has one, else at the furthest level reached.
std::string StartScene(const stackway::AppOptions& o) {
  if (!o.scene.empty()) return o.scene;
  std::string first = sw::SceneManager::SceneNameAt(0);
  if (o.autoplay &&
      !std::filesystem::exists(sw::Resources::ContentPath("scenes/" + first + ".json")))
    return std::to_string(stackway::Progress::LastLevel());
  return first;
}

int Finish(int code) {
  if (bot && !bot->error().empty()) {
    std::fprintf(stderr, "stackway: autoplay: %s\n", bot->error().c_str());
    return 1;
  }
  if (shots && !shots->Untapped().empty()) {
    std::fprintf(stderr, "stackway: --tap %s: no control of that name came on screen\n",
                 shots->Untapped().c_str());
    return 1;
  }
  return code;
}

// A recording that cannot be written is refused before the run, not found missing after it.
bool CanWrite(const std::string& path) {
  return static_cast<bool>(std::ofstream(path, std::ios::binary | std::ios::app));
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
  if (sw::Expected<> opened = backend.Open(d); !opened) {
    sw::Debug::LogError(opened.error().message);
    return std::nullopt;
  }
  // The bot's and the screenshots' runs stay theirs whatever else on the display takes the focus.
  backend.followFocus(!o.autoplay && o.screenshot.empty());
  sw::DesktopUi ui;
  if (sw::Expected<> attached = ui.Attach(backend); !attached) {
    sw::Debug::LogError(attached.error().message);
    return 1;
  }
  if (auto mixer = sw::MixerAudioDevice::Open()) sw::Audio::UseDevice(std::move(mixer));
  auto* render = engine.FindSystem<sw::RenderSystem>();
  render->output(&backend);
  int code = 0;
  bool taken = false;
  const bool realClock = !o.autoplay && o.record.empty() && o.screenshot.empty();
  auto previous = std::chrono::steady_clock::now();
  for (long long frame = 0; Running(o, frame) && !taken; ++frame) {
    backend.PumpEvents();
    if (backend.quitRequested()) break;
    render->output(!shots || shots->Drawing() ? &backend : nullptr);
    // Once the moment came the taps have the run: the bot would answer the panel they open.
    if (bot && shots && !o.shotAt.empty() && !o.taps.empty() && shots->MomentCame()) bot->Hold();
    if (realClock) {
      auto now = std::chrono::steady_clock::now();
      engine.Frame(std::chrono::duration<double>(now - previous).count());
      previous = now;
    } else {
      engine.Frame();
    }
    bool last = o.frames && frame + 1 == *o.frames;
    if (!o.screenshot.empty() && (shots ? shots->Due(last) : last)) {
      taken = true;
      if (sw::Expected<> saved = backend.SaveScreenshot(o.screenshot); !saved) {
        sw::Debug::LogError("screenshot: " + saved.error().message);
        code = 1;
      }
      // Read by the end-to-end tests and the frame benchmark.
      sw::Debug::Log(fmt::format("draw calls: {} (scene {}, interface {})",
                                 backend.lastDrawCalls() + ui.lastDrawCalls(),
                                 backend.lastDrawCalls(), ui.lastDrawCalls()));
    }
    backend.Present();
  }
  if (!o.screenshot.empty() && !taken) {
    sw::Debug::LogError(
        o.shotAt.empty()
            ? fmt::format("screenshot: the run ended before frame {}", *o.frames)
            : fmt::format("screenshot: the run ended before --shot-at {} came", o.shotAt));
    code = 1;
  }
  render->output(nullptr);
  sw::Audio::UseDevice(nullptr);  // before SDL goes
  return code;
}
#endif

int Run(const stackway::AppOptions& o) {
  const int hashEvery = o.hashEvery ? o.hashEvery : stackway::HashReporter::kEveryFrames;
  if (!o.replay.empty()) return stackway::RunReplay(o.replay, o.contentDir, hashEvery);
  if (!o.record.empty() && !CanWrite(o.record)) {
    std::fprintf(stderr, "stackway: --record %s: cannot write there (%s)\n", o.record.c_str(),
                 std::strerror(errno));
    return 2;
  }
  // Held for the run: a second copy on the same folder would overwrite this one's progress.
  sw::Expected<sw::FolderLock> folder = sw::FolderLock::Take(sw::DataFolder::Resolve(o.dataDir));
  if (!folder) {
    std::fprintf(stderr, "stackway: %s\n", folder.error().message.c_str());
#if STACKWAY_HAS_DESKTOP
    if (!o.headless) sw::ShowErrorMessage("Stackway", folder.error().message);
#endif
    return 2;
  }
  stackway::RuntimeOptions ro;
  ro.contentDir = o.contentDir;
  ro.dataDir = o.dataDir;
  ro.seed = o.seed;
  stackway::GameRuntime runtime(ro);
  sw::Engine& engine = runtime.engine();
  if (o.autoplay)
    bot = &engine.Install<stackway::Autoplay>(
        o.levels,
        [](const std::string& line) {
          std::printf("%s\n", line.c_str());
          std::fflush(stdout);
        },
        o.bot == "human" ? stackway::DriverStyle::Human : stackway::DriverStyle::Touch);
  if (!o.taps.empty() || !o.shotAt.empty())
    shots = &engine.Install<stackway::ShotScript>(o.taps, stackway::ParseShotMoment(o.shotAt));
  std::string scene = StartScene(o);
  if (scene.empty()) {
    sw::Debug::LogError(fmt::format("no scene to start: {} lists no scenes",
                                    (engine.contentDir() / "project.json").string()));
    return 1;
  }
  std::optional<stackway::RunRecording> recording;  // closed when the run returns
  if (!o.record.empty())
    recording.emplace(engine, runtime.dataDir(), o.record, o.seed, scene, hashEvery);
  else if (o.hashEvery)
    stackway::ReportHashes(engine, o.hashEvery);
  if (!engine.LoadSceneNow(scene)) return Finish(1);
  if (!o.headless) {
#if STACKWAY_HAS_DESKTOP
    if (auto code = RunWindowed(engine, o, runtime.dataDir().string())) return Finish(*code);
    if (!o.screenshot.empty()) return 1;
    sw::Debug::Log("no window; running headless");
#else
    sw::Debug::Log("no display backend in this build; running headless");
    if (!o.screenshot.empty()) return 1;
#endif
  }
  for (long long frame = 0; Running(o, frame); ++frame)
    engine.Frame();
  return Finish(0);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  sw::Expected<stackway::AppOptions> options = stackway::ParseOptions(args);
  if (!options) {
    std::fprintf(stderr, "stackway: %s\n%s", options.error().message.c_str(),
                 stackway::Usage().c_str());
    return 2;
  }
  if (options->help) {
    std::printf("%s", stackway::Usage().c_str());
    return 0;
  }
  return Run(*options);
}
