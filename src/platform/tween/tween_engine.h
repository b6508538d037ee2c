// The pool that owns every tween and advances them. Records sit in fixed-size chunks that are
// reused through a free list, so starting and updating tweens allocates nothing once the pool
// has grown to the game's largest number of live tweens. Running tweens are advanced through
// their mode's lane, run by run of one kind.
//
// Overlapping tweens that set one value of a target whole (two turns of one object's rotation,
// say) overwrite each other in start order, so only the latest one's write stays: while a later
// started tween of the same value, target and mode runs, an earlier one runs on (its time, its
// loops, its completion) without writing, unless it has an update callback or ends. Code run in
// between by other tweens of the same update sees the value the last update left.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tween/tween_lane.h"
#include "platform/tween/tween_record.h"

namespace sw {

class TweenEngine {
 public:
  // The newest engine alive becomes the current one (the one Tween's factories start in).
  TweenEngine();
  ~TweenEngine();
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;

  // Throws std::logic_error when no engine exists.
  static TweenEngine& current();
  static bool exists();

  // Advances the tweens of `mode` by `dt` seconds, in the order they were started. Tweens
  // started during this call (from callbacks) run from the next update on.
  void Update(float dt, UpdateMode mode = UpdateMode::Frame);

  // Ends tweens without completing them (no callbacks); returns how many ended.
  int KillAll(const Object& target);
  int KillAll();
  // Ends the tweens linked to no object, whose callbacks may point into an unloaded scene.
  int KillUntargeted();

  // Tweens that have neither completed nor been killed.
  [[nodiscard]] int liveCount() const;
  // Grows the pool to hold `count` tweens, so the first starts do not allocate either.
  void Reserve(int count);

  // A fresh record that runs from the next update of its mode. `target` may be nullptr.
  // The caller then constructs the plug's state in the record's payload.
  TweenRecord& Start(Object* target, float duration, const TweenKind& kind);
  // The live record behind a handle, or nullptr once it ended.
  TweenRecord* Find(uint32_t slot, uint32_t generation);
  // Call after changing a live record, so its lane sees the change.
  void Changed(const TweenRecord& r);
  TweenCallbacks& CallbacksOf(uint32_t slot) {
    return chunks_[slot >> kChunkShift]->callbacks[slot & (kChunkSize - 1)];
  }

 private:
  static constexpr uint32_t kChunkShift = 8;
  static constexpr uint32_t kChunkSize = 1u << kChunkShift;
  // A record by slot and generation, which stops matching once the record is freed.
  struct Handle {
    static constexpr uint32_t kNone = ~uint32_t{0};
    uint32_t slot = kNone;
    uint32_t generation = 0;
  };
  struct Chunk {
    TweenRecord records[kChunkSize];
    TweenCallbacks callbacks[kChunkSize];
    // Of each record setting a whole value: the later tween setting the same one of the same
    // target, whose writes overwrite its own while it runs in the same lane.
    Handle coveredBy[kChunkSize];
  };
  [[nodiscard]] Handle& CoveredBy(uint32_t slot) {
    return chunks_[slot >> kChunkShift]->coveredBy[slot & (kChunkSize - 1)];
  }

  [[nodiscard]] TweenRecord& At(uint32_t slot) const {
    return chunks_[slot >> kChunkShift]->records[slot & (kChunkSize - 1)];
  }
  TweenRecord& Allocate();
  void Release(TweenRecord& r);
  void AdoptPending(UpdateMode mode);
  void RunLane(UpdateMode mode, float dt);
  // What a running tween keeps in its lane.
  struct Running {
    float& position;
    uint8_t& flags;
    void* state;
  };
  bool StepWithCare(TweenLane& lane, const TweenLaneRun& run, uint32_t i, float dt);
  void Step(TweenRecord& r, Running t, float dt);
  void EndLoop(TweenRecord& r, Running t, Object* target);
  // Notes `later`, just started, as the tween whose writes cover those of the earlier running
  // tween that sets the same whole value of the same target in the same lane.
  void Cover(TweenRecord& later);
  // Whether a later tween will overwrite what `r` writes in this update.
  bool Covered(const TweenRecord& r);
  void Compact(TweenLane& lane, UpdateMode mode);
  template <class Match>
  int KillWhere(Match match);

  std::vector<std::unique_ptr<Chunk>> chunks_;
  std::vector<uint32_t> free_;
  // Started tweens per update mode, in start order; new ones wait in pending_ for their mode.
  TweenLane lanes_[kUpdateModeCount];
  std::vector<TweenRecord*> pending_;
  // The latest started tween of each target's whole value (of the kinds that set one).
  std::vector<Handle> latestWhole_;
  bool updating_ = false;
};

}  // namespace sw
