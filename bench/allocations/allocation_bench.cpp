// Heap allocations of steady frames (every allocation on the main thread, Bullet's included):
// a level frame with the bot playing (level "0", and level 22 with its stones), once the level
// has run a few seconds, and a main-menu frame. All should be 0: a frame that allocates does so
// 60 times a second on a phone.
#include <benchmark/benchmark.h>

#include <string>

#include "game/bot/autoplay.h"
#include "game/runtime/game_runtime.h"
#include "game/ui/panel_manager.h"
#include "game/ui/ui_context.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "support/counting_allocator.h"
#include "support/temp_folder.h"

namespace {

constexpr double kSettleSeconds = 5;

// Runs `scene` for the settling seconds (with the bot when `bot`), then times and counts single
// frames until the benchmark has enough or, in a level, an end panel opens.
void CountFrames(benchmark::State& state, const std::string& scene, bool bot) {
  sw::Debug::SetEcho(false);
  sw::testing::TempFolder data{"stackway-bench"};
  stackway::RuntimeOptions o;
  o.dataDir = data.path().string();
  stackway::GameRuntime runtime(o);
  sw::Engine& engine = runtime.engine();
  if (bot) engine.Install<stackway::Autoplay>(1, [](const std::string&) {});
  if (sw::Expected<> loaded = engine.LoadSceneNow(scene); !loaded) {
    state.SkipWithError(loaded.error().message.c_str());
    return;
  }
  engine.RunUntil([] { return sw::Time::time() >= kSettleSeconds; }, 60 * 60);
  sw::testing::Allocations total, worst;
  double frames = 0, allocating = 0;
  for (auto _ : state) {
    const stackway::PanelManager* panels = sw::SceneService<stackway::UiContext>().panels.get();
    if (panels && panels->finished) {
      state.SkipWithError("the level ended before the benchmark had enough frames");
      break;
    }
    sw::testing::Allocations before = sw::testing::AllocatedSoFar();
    engine.Frame();
    sw::testing::Allocations frame = sw::testing::AllocatedSoFar() - before;
    total.count += frame.count;
    total.bytes += frame.bytes;
    if (frame.count > worst.count) worst = frame;
    allocating += frame.count > 0;
    ++frames;
  }
  state.counters["allocs_per_frame"] = double(total.count) / frames;
  state.counters["bytes_per_frame"] = double(total.bytes) / frames;
  state.counters["worst_frame_allocs"] = double(worst.count);
  state.counters["frames_allocating"] = allocating;
}

void BM_LevelFrameWithTheBot(benchmark::State& state) {
  CountFrames(state, "0", true);
}
BENCHMARK(BM_LevelFrameWithTheBot)->Unit(benchmark::kMicrosecond)->Iterations(1200);

// Level 22, whose stones knock stacks loose: every shed brick is a body for its fall.
void BM_StoneLevelFrameWithTheBot(benchmark::State& state) {
  CountFrames(state, "21", true);
}
BENCHMARK(BM_StoneLevelFrameWithTheBot)->Unit(benchmark::kMicrosecond)->Iterations(1200);

void BM_MainMenuFrame(benchmark::State& state) {
  CountFrames(state, "MainMenu", false);
}
BENCHMARK(BM_MainMenuFrame)->Unit(benchmark::kMicrosecond)->Iterations(1200);

}  // namespace

BENCHMARK_MAIN();
