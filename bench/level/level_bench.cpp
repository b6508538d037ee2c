// One whole level simulated headless, played by the bot: how many game seconds pass per second
// of wall time, and the frames it takes.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "game/bot/autoplay.h"
#include "game/runtime/game_runtime.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"

namespace {

void BM_WholeLevelByTheBot(benchmark::State& state) {
  sw::Debug::SetEcho(false);
  double gameSeconds = 0, frames = 0;
  for (auto _ : state) {
    // Folder creation, runtime start-up and scene loading stay off the clock; only the RunUntil
    // call below is timed.
    state.PauseTiming();
    // mkdtemp replaces the six X characters in place, so it needs this writable string, and each
    // iteration gets its own empty folder.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "stackway-bench-XXXXXX").string();
    std::filesystem::path data = mkdtemp(pattern.data());
    stackway::RuntimeOptions o;
    o.dataDir = data.string();
    {
      // The inner scope destroys the runtime before its data folder is removed below.
      stackway::GameRuntime runtime(o);
      sw::Engine& engine = runtime.engine();
      auto& bot = engine.Install<stackway::Autoplay>(1, [](const std::string&) {});
      if (sw::Expected<> loaded = engine.LoadSceneNow("0"); !loaded) {
        state.SkipWithError(loaded.error().message.c_str());
        std::filesystem::remove_all(data);
        break;
      }
      state.ResumeTiming();
      engine.RunUntil([&] { return bot.done(); }, 60 * 600);
      state.PauseTiming();
      // Read here because the engine belongs to the runtime, which ends with this scope.
      gameSeconds += engine.time().time;
      frames += engine.time().frameCount;
    }
    std::filesystem::remove_all(data);
    // The clock must be running again when the loop starts its next pass, which pauses it first.
    state.ResumeTiming();
  }
  state.counters["game_s_per_wall_s"] =
      benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  // The sum is divided by the iterations: 9000 frames over 3 levels reports 3000.
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeLevelByTheBot)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
