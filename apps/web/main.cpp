// stackway in the browser: the page passes its query flags as the command line
// (?autoplay=1&levels=N&seed=S, and hashevery=N for the state hash line every N frames). Game time
// follows the real clock, capped per frame by the engine; the bot keeps the simulated 1/60 s per
// frame so a seed gives the desktop's lines.
#include <emscripten.h>
#include <emscripten/html5.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/bot/autoplay.h"
#include "game/cars/car.h"
#include "game/cars/cars_context.h"
#include "game/replay/hash_reporter.h"
#include "game/replay/player_line.h"
#include "game/runtime/game_runtime.h"
#include "options.h"
#include "platform/audio/audio.h"
#include "platform/backend/web/browser_services.h"
#include "platform/backend/web/browser_storage.h"
#include "platform/backend/web/web_audio_device.h"
#include "platform/backend/web/web_backend.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/render/render_system.h"
#include "platform/sdk/ad_screen.h"
#include "platform/storage/preferences.h"
#include "platform/storage/preferences_store.h"
#include "platform/ui/control_tap.h"

namespace {

constexpr const char* kCanvas = "#canvas";

struct Game {
  std::unique_ptr<stackway::GameRuntime> runtime;
  sw::WebBackend backend;
  stackway::Autoplay* bot = nullptr;
  bool realClock = true;
  double last = 0;
  bool started = false;  // the first frame is drawn
  int frames = 0;        // browser frames the main loop has run
  std::string scene;     // the scene last told on the console
};

Game* game = nullptr;

// What the page (start.js) hears from the module: the first frame is drawn (the loading screen
// goes), the game could not start (the page shows why), the scene on screen.
EM_JS(void, stackway_tell_started, (), { Module.stackwayStarted(); });
EM_JS(void, stackway_tell_failed, (const char* text),
      { Module.stackwayFailed(UTF8ToString(text)); });
EM_JS(void, stackway_tell_scene, (const char* name), { Module.stackwayScene(UTF8ToString(name)); });

int ShowFailure(const std::string& error) {
  sw::Debug::LogError(error);
  stackway_tell_failed(error.c_str());
  return 1;
}

// The bot is not held to the screen's rate: it runs simulated frames for up to 12 ms of each
// browser frame, and only the last of them is drawn.
constexpr double kBotMilliseconds = 12;

void Frame() {
  Game& g = *game;
  sw::Engine& engine = g.runtime->engine();
  auto* render = engine.FindSystem<sw::RenderSystem>();
  g.backend.Resize();
  double now = emscripten_get_now() / 1000.0;
  if (g.realClock) {
    engine.Frame(now - g.last);
  } else {
    render->output(nullptr);
    while (emscripten_get_now() - now * 1000.0 < kBotMilliseconds && !g.bot->done())
      engine.Frame();
    render->output(&g.backend);
    engine.Frame();
  }
  ++g.frames;
  if (!g.started) {
    g.started = true;
    stackway_tell_started();
  }
  g.last = now;
  // The page's console tells each scene as it comes on screen (the browser tests follow it).
  if (std::string scene = sw::SceneManager::activeSceneName(); scene != g.scene) {
    g.scene = scene;
    std::printf("scene: %s\n", scene.c_str());
    std::fflush(stdout);
    stackway_tell_scene(scene.c_str());
  }
  if (g.bot && g.bot->done()) {
    if (!g.bot->error().empty()) std::printf("autoplay: %s\n", g.bot->error().c_str());
    std::printf("autoplay: done\n");
    std::fflush(stdout);
    emscripten_cancel_main_loop();
  }
}

}  // namespace

// For the browser tests: the way the player's car faces, in degrees as the desktop's player line
// gives it (Module._stackway_player_heading()); NaN when no car is on the road.
extern "C" EMSCRIPTEN_KEEPALIVE float stackway_player_heading() {
  stackway::Car* car = sw::SceneService<stackway::CarsContext>().player.get();
  if (!car || !car->gameObject().activeInHierarchy()) return std::nanf("");
  return stackway::HeadingDegrees(car->transform().forward());
}

// For the browser tests: the scene's pixels per CSS pixel in the last frame drawn (the interface
// is drawn at the full device pixel ratio).
extern "C" EMSCRIPTEN_KEEPALIVE float stackway_scene_scale() {
  return game ? game->backend.sceneScale() : 0;
}

// For the browser tests: the browser frames the game has run, drawn or not.
extern "C" EMSCRIPTEN_KEEPALIVE int stackway_frames() {
  return game ? game->frames : 0;
}

// For the browser tests: where a finger reaches the control on the object named `name`, as
// "x y" in CSS pixels from the canvas's top-left corner, or "" while no press there would reach it
// (Module.ccall('stackway_control_at', 'string', ['string'], [name])).
extern "C" EMSCRIPTEN_KEEPALIVE const char* stackway_control_at(const char* name) {
  static std::string answer;
  answer.clear();
  if (std::optional<sw::Vector2> at = sw::ControlCentre(name)) {
    double width = 0, height = 0;
    emscripten_get_element_css_size(kCanvas, &width, &height);
    answer = std::to_string(at->x) + " " + std::to_string(height - at->y);
  }
  return answer.c_str();
}

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  sw::Expected<stackway::AppOptions> options = stackway::ParseOptions(args);
  if (!options) return ShowFailure("stackway: " + options.error().message);
  game = new Game;  // lives as long as the page
  stackway::RuntimeOptions ro;
  ro.contentDir = "/content";
  ro.dataDir = "/data";
  ro.seed = options->seed;
  // The page's files are in memory: the store comes back from the browser's storage before it
  // opens, and every commit is copied there before it counts as stored.
  const auto storeFile = std::filesystem::path(ro.dataDir) / sw::PreferencesStore::kFileName;
  if (sw::RestoreFromBrowserStorage(storeFile))
    sw::Debug::Log(
        fmt::format("prefs: restored {} from the browser's storage", storeFile.string()));
  game->runtime = std::make_unique<stackway::GameRuntime>(ro);
  sw::Preferences::Store().CopyEachCommit(sw::KeepInBrowserStorage);
  // Sound, vibration, the store link and analytics through the browser's own services.
  if (auto audio = sw::WebAudioDevice::Open()) sw::Audio::UseDevice(std::move(audio));
  sw::UseBrowserServices();
  sw::Engine& engine = game->runtime->engine();
  auto print = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
  if (options->autoplay) {
    game->bot = &engine.Install<stackway::Autoplay>(
        options->levels, print,
        options->bot == "human" ? stackway::DriverStyle::Human : stackway::DriverStyle::Touch);
    game->realClock = false;
  }
  if (options->hashEvery) engine.Install<stackway::HashReporter>(print, options->hashEvery);
  // A player closes a full-screen ad by touch; the bot's ads end by themselves, as they do
  // headless, so its lines stay those of the module under node.
  sw::sdk::AdScreen::WaitForPlayerClose(!options->autoplay);
  if (std::string error; !game->backend.Open(kCanvas, error)) return ShowFailure(error);
  engine.FindSystem<sw::RenderSystem>()->output(&game->backend);
  if (auto loaded = engine.LoadSceneNow(sw::SceneManager::SceneNameAt(0)); !loaded)
    return ShowFailure(loaded.error().message);
  game->last = emscripten_get_now() / 1000.0;
  emscripten_set_main_loop(Frame, 0, false);
  return 0;
}
