// Whole frames of the game in a window: the main menu and level "0" with the scene, the
// interface and the ads' overlay drawn by GL, finished (glFinish) but not presented, so the
// 60 Hz pacing stays out of the figures. Also the interface pass alone. Counters: draw calls.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <filesystem>
#include <memory>
#include <string>

#include "game/runtime/game_runtime.h"
#include "platform/backend/sdl/desktop_backend.h"
#include "platform/backend/sdl/desktop_ui.h"
#include "platform/engine/log.h"
#include "platform/input/input.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_draw_list.h"

namespace {

// The game in a window on `scene`, a fresh data folder, a second of frames already run.
class WindowedGame {
 public:
  explicit WindowedGame(const std::string& scene) {
    sw::Debug::SetEcho(false);
    dataDir_ = std::filesystem::temp_directory_path() / "stackway_desktop_bench";
    std::filesystem::remove_all(dataDir_);
    stackway::RuntimeOptions ro;
    ro.dataDir = dataDir_.string();
    runtime_ = std::make_unique<stackway::GameRuntime>(ro);
    sw::Expected<> opened =
        backend_.Open({}).and_then([&] { return ui_.Attach(backend_); }).and_then([&] {
          return runtime_->engine().LoadSceneNow(scene);
        });
    if (!opened) {
      error_ = opened.error().message;
      return;
    }
    runtime_->engine().FindSystem<sw::RenderSystem>()->output(&backend_);
    for (int i = 0; i < 60; ++i)
      Frame();
    renderer_ = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    ready_ = true;
  }
  ~WindowedGame() {
    if (ready_) runtime_->engine().FindSystem<sw::RenderSystem>()->output(nullptr);
    runtime_.reset();
    std::filesystem::remove_all(dataDir_);
  }

  void Frame() {
    backend_.PumpEvents();
    runtime_->engine().Frame();
    glFinish();
  }
  void InterfaceOnly() {
    int w = 0, h = 0;
    backend_.DrawableSize(w, h);
    ui_.Draw(w, h, 1);
    glFinish();
  }

  bool ready() const { return ready_; }
  const std::string& error() const { return error_; }
  const std::string& renderer() const { return renderer_; }
  int sceneDrawCalls() const { return backend_.lastDrawCalls(); }
  int interfaceDrawCalls() const { return ui_.lastDrawCalls(); }

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<stackway::GameRuntime> runtime_;
  sw::DesktopBackend backend_;
  sw::DesktopUi ui_;
  std::string error_, renderer_;
  bool ready_ = false;
};

const char* const kScenes[] = {"MainMenu", "0"};

void BM_WindowedFrame(benchmark::State& state) {
  WindowedGame game(kScenes[state.range(0)]);
  if (!game.ready()) return state.SkipWithError(("no game in a window: " + game.error()).c_str());
  state.SetLabel(std::string(kScenes[state.range(0)]) + " on " + game.renderer());
  for (auto _ : state)
    game.Frame();
  state.counters["scene_calls"] = game.sceneDrawCalls();
  state.counters["interface_calls"] = game.interfaceDrawCalls();
  state.counters["draw_calls"] = game.sceneDrawCalls() + game.interfaceDrawCalls();
}
BENCHMARK(BM_WindowedFrame)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_InterfacePass(benchmark::State& state) {
  WindowedGame game(kScenes[state.range(0)]);
  if (!game.ready()) return state.SkipWithError(("no game in a window: " + game.error()).c_str());
  state.SetLabel(kScenes[state.range(0)]);
  for (auto _ : state)
    game.InterfaceOnly();
  state.counters["interface_calls"] = game.interfaceDrawCalls();
  // How many elements the canvases show and how many screens' worth of pixels they cover.
  sw::UiDrawList list = sw::BuildUiDrawList();
  double covered = 0;
  for (const sw::UiDrawItem& item : list.items)
    covered += item.rect.width * item.rect.height;
  state.counters["elements"] = static_cast<double>(list.items.size());
  state.counters["screens_covered"] =
      covered / (sw::Input::state().screenWidth() * sw::Input::state().screenHeight());
}
BENCHMARK(BM_InterfacePass)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
