// The running tweens of one update mode in the order they started, kept column by column so an
// update streams through only what it reads: each tween's position, rate and a byte of its ease
// and flags, and the plug states packed back to back. Tweens of one kind that started one after
// another form a run, which that kind's own loop advances with its plug inlined, whatever their
// eases: a level mixes eases, and a run broken at every change of ease would pay a run's start for
// every tween.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/tween/ease.h"
#include "platform/tween/tween_record.h"

namespace sw {

class TweenLane;

// The byte of a running tween, kept in step with its record by the engine: two flags, and its
// ease in the bits above them.
constexpr uint8_t kTweenBackwards = 1;  // on a yo-yo's way back
// Left to the engine: not started yet, ended, moved to another mode, with an update callback, or
// with a target whose life is checked on every update.
constexpr uint8_t kTweenNeedsCare = 2;
constexpr int kTweenEaseShift = 2;
static_assert(kEaseCount <= 1 << (8 - kTweenEaseShift), "every ease fits above the flags");

// Steps that add up to a loop's duration finish it even when float rounding leaves them a
// hair short (0.02 s physics steps finish a 0.1 s tween in five steps, not six).
constexpr float kTweenEndTolerance = 1e-5f;

struct TweenLaneRun {
  const TweenKind* kind;
  uint32_t first;   // index of its first tween
  uint32_t count;   // of tweens
  uint32_t offset;  // of its first plug state, in bytes
};

// What the engine knows of a plug type; each has one (see tween_plug.h).
struct TweenKind {
  uint32_t stateSize;  // bytes of plug state, a multiple of 8
  // Reads the start value at the tween's first update; may also settle the end value.
  void (*start)(void* state, Object* target);
  // Writes the value at eased progress k to the target (nullptr for a value tween).
  void (*apply)(void* state, Object* target, float k);
  // Advances the tweens of `run` from index `first` on while they need no care and stay inside
  // their loop; returns the index of the first one that does not, or the run's end. nullptr
  // for a kind whose every tween needs care.
  uint32_t (*advance)(TweenLane& lane, const TweenLaneRun& run, uint32_t first, float dt);
  // The value `apply` writes whole without reading it (plug::Whole), or nullptr.
  const void* setsWhole;
};

class TweenLane {
 public:
  void Reserve(size_t count);
  [[nodiscard]] uint32_t size() const { return static_cast<uint32_t>(records_.size()); }
  [[nodiscard]] const std::vector<TweenLaneRun>& runs() const { return runs_; }

  // Appends the tween of `r` (its position, rate, ease and plug state) to a run of its kind;
  // returns its index.
  uint32_t Push(TweenRecord& r, uint8_t flags);
  // Notes that the tween at `index` may leave (it ended, was killed or changed its mode).
  void Leaving(uint32_t index) { firstLeaving_ = std::min(firstLeaving_, index); }
  // Keeps, in order, the tweens for which keep(record, position, state, index) is true; `index` is
  // where a kept tween moves to. Every tween from the first noted as leaving on is seen once,
  // before anything overwrites it; those before it stay where they are, unseen.
  template <class Keep>
  void Compact(Keep keep);

  [[nodiscard]] float* positions() { return positions_.data(); }
  [[nodiscard]] const float* rates() const { return rates_.data(); }
  [[nodiscard]] uint8_t* flags() { return flags_.data(); }
  [[nodiscard]] TweenRecord& record(uint32_t i) const { return *records_[i]; }
  // The plug state of tween `i` of `run`.
  [[nodiscard]] void* state(const TweenLaneRun& run, uint32_t i) {
    return states_.data() + run.offset + (i - run.first) * run.kind->stateSize;
  }

 private:
  void Move(uint32_t from, uint32_t to);

  std::vector<float> positions_;
  std::vector<float> rates_;
  std::vector<uint8_t> flags_;
  std::vector<TweenRecord*> records_;  // in the engine's chunks, which never move
  std::vector<unsigned char> states_;  // whole words each, on the allocator's alignment
  std::vector<TweenLaneRun> runs_;
  uint32_t firstLeaving_ = ~uint32_t{0};
};

template <class Keep>
void TweenLane::Compact(Keep keep) {
  // The runs wholly before the first leaving tween stay; the one it is in is cut there.
  const uint32_t first = firstLeaving_;
  firstLeaving_ = ~uint32_t{0};
  size_t start = 0;
  while (start < runs_.size() && runs_[start].first + runs_[start].count <= first)
    ++start;
  if (start == runs_.size()) return;
  const TweenLaneRun cut = runs_[start];
  const uint32_t from = std::max(cut.first, first);
  uint32_t to = from, toOffset = cut.offset + (from - cut.first) * cut.kind->stateSize;
  // Runs; never more than the runs already read, so they are rewritten in place.
  size_t kept = start;
  if (from > cut.first) runs_[kept++].count = from - cut.first;
  for (size_t r = start; r < runs_.size(); ++r) {
    const TweenLaneRun run = r == start ? cut : runs_[r];
    const uint32_t size = run.kind->stateSize;
    const uint32_t skip = r == start ? from - run.first : 0;
    for (uint32_t i = run.first + skip, offset = run.offset + skip * size;
         i < run.first + run.count; ++i, offset += size) {
      if (!keep(*records_[i], positions_[i], static_cast<const void*>(states_.data() + offset), to))
        continue;
      Move(i, to);
      std::memmove(states_.data() + toOffset, states_.data() + offset, size);
      if (kept > 0 && runs_[kept - 1].kind == run.kind) {
        ++runs_[kept - 1].count;
      } else {
        runs_[kept++] = {run.kind, to, 1, toOffset};
      }
      ++to;
      toOffset += size;
    }
  }
  positions_.resize(to);
  rates_.resize(to);
  flags_.resize(to);
  records_.resize(to);
  states_.resize(toOffset);
  runs_.resize(kept);
}

}  // namespace sw
