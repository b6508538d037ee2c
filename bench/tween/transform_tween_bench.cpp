// Update cost of live transform-position tweens: the tween reads nothing but writes the world
// position of a root object (a parented one adds the transform's own parent-space work).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_system.h"

namespace sw {
namespace {

void BM_UpdateTransformTweens(benchmark::State& state) {
  auto count = static_cast<int>(state.range(0));
  Debug::SetEcho(false);
  Engine engine;
  TweenEngine& tweens = engine.Install<TweenSystem>().tweens();
  for (int i = 0; i < count; ++i) {
    Transform& t = GameObject::Create("Mover")->transform();
    Tween::Move(t, {1, 2, 3}, 0.75f).SetLoops(-1, LoopType::Yoyo);
  }
  tweens.Update(0);
  for (auto _ : state)
    tweens.Update(1.0f / 60);
  state.counters["per_tween"] = benchmark::Counter(
      count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateTransformTweens)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(64000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sw
