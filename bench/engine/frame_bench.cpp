// One frame of a scene of N objects, each with a component that has a frame hook.
#include <benchmark/benchmark.h>

#include "platform/engine/behaviour.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"

namespace {

class Spinner : public sw::Behaviour {
 public:
  // Scaling by the frame's delta keeps the speed at 90 per second whatever the frame rate: a frame
  // of 1/60 s adds 1.5.
  void OnFrame() override { angle += sw::Time::deltaTime() * 90.0f; }
  float angle = 0;
};

void BM_FrameWithFrameHooks(benchmark::State& state) {
  sw::Debug::SetEcho(false);
  sw::EngineOptions o;
  o.contentDir = "/nonexistent";
  sw::Engine engine(o);
  for (int i = 0; i < state.range(0); ++i)
    sw::GameObject::Create("Obj")->AddComponent<Spinner>();
  engine.Frame();  // starts
  for (auto _ : state)
    engine.Frame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
  // The rate is inverted, so it reads as time per object instead of objects per second: 100
  // iterations over 1000 objects in 1 ms are 100000 updates, shown as 10 ns each.
  state.counters["ns_per_object"] = benchmark::Counter(
      static_cast<double>(state.iterations() * state.range(0)),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_FrameWithFrameHooks)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
