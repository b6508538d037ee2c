// Update cost of live float tweens, and what starting one allocates once the pool has grown.
#include <benchmark/benchmark.h>

#include <vector>

#include "allocation_counter.h"
#include "platform/tween/tween.h"

namespace sw {
namespace {

constexpr float kFrame = 1.0f / 60;

Tween FloatTween(float& value) {
  return Tween::To([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 0.75f);
}

// The second argument: 1, every tween out-quad; 2, out-quad and in-quad taking turns, so that no
// two tweens started one after the other share an ease, as a level's mixed tweens may.
Ease EaseOf(size_t i, int64_t eases) {
  return eases == 2 && i % 2 == 1 ? Ease::InQuad : Ease::OutQuad;
}

void BM_UpdateFloatTweens(benchmark::State& state) {
  auto count = static_cast<size_t>(state.range(0));
  TweenEngine tweens;
  std::vector<float> values(count);
  for (size_t i = 0; i < count; ++i)
    FloatTween(values[i]).SetLoops(-1, LoopType::Yoyo).SetEase(EaseOf(i, state.range(1)));
  tweens.Update(0);  // first update reads the start values
  for (auto _ : state) {
    tweens.Update(kFrame);
    benchmark::DoNotOptimize(values.data());
  }
  state.counters["per_tween"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateFloatTweens)
    ->ArgsProduct({{1000, 10000, 64000}, {1, 2}})
    ->Unit(benchmark::kMicrosecond);

// The limit the engine is held to: the same endless yo-yo floats, eased as above, as a plain loop
// over a vector of structs, written as a game would write it by hand for one kind of animation.
struct PlainTween {
  float* value;
  float from, to;
  float position;  // into the current loop, 0 to 1
  float rate;      // loops per second
  bool back;       // on the way back
  bool in;         // in-quad, else out-quad
};

void BM_UpdatePlainLoop(benchmark::State& state) {
  auto count = static_cast<size_t>(state.range(0));
  std::vector<float> values(count);
  std::vector<PlainTween> tweens;
  tweens.reserve(count);
  for (size_t i = 0; i < count; ++i)
    tweens.push_back(
        {&values[i], 0, 1, 0, 1 / 0.75f, false, EaseOf(i, state.range(1)) == Ease::InQuad});
  benchmark::DoNotOptimize(values.data());
  benchmark::DoNotOptimize(tweens.data());
  for (auto _ : state) {
    for (PlainTween& t : tweens) {
      t.position += kFrame * t.rate;
      if (t.position >= 1) {
        t.position -= 1;
        t.back = !t.back;
      }
      float p = t.back ? 1 - t.position : t.position;
      *t.value = t.from + (t.to - t.from) * (t.in ? p * p : p * (2 - p));
    }
    benchmark::ClobberMemory();
  }
  state.counters["per_tween"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdatePlainLoop)
    ->ArgsProduct({{1000, 10000, 64000}, {1, 2}})
    ->Unit(benchmark::kMicrosecond);

// Starts a batch of tweens that complete in the next update, in a pool already big enough.
void BM_StartFloatTween(benchmark::State& state) {
  constexpr int kBatch = 1000;
  TweenEngine tweens;
  tweens.Reserve(kBatch);
  float value = 0;
  size_t starts = 0, bytes = 0;
  for (auto _ : state) {
    size_t before = bench::AllocatedBytes();
    for (int i = 0; i < kBatch; ++i) {
      FloatTween(value).SetEase(Ease::InOutSine).OnComplete([&value] { value += 1; });
    }
    tweens.Update(1);
    bytes += bench::AllocatedBytes() - before;
    starts += kBatch;
  }
  state.counters["bytes_per_start"] = static_cast<double>(bytes) / static_cast<double>(starts);
  state.SetItemsProcessed(static_cast<int64_t>(starts));
}
BENCHMARK(BM_StartFloatTween);

}  // namespace
}  // namespace sw

BENCHMARK_MAIN();
