// One pooled tween: timing, the values it blends between, how it writes its target and its
// callbacks. Records live in fixed chunks, so their addresses never change while they run.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/engine/object.h"
#include "platform/tween/ease.h"
#include "platform/tween/inline_function.h"
#include "platform/tween/tween_value.h"

namespace sw {

enum class LoopType : uint8_t {
  Restart,  // every loop runs from the start value to the end value
  Yoyo,     // every other loop runs back from the end value to the start value
};

enum class UpdateMode : uint8_t {
  Frame,    // advanced once per frame by the frame's game time
  Physics,  // advanced in every physics step by the step's time
};
constexpr int kUpdateModeCount = 2;

using TweenCallback = InlineFunction<void()>;

// Room for the state of a plug (how a tween reads and writes its target), e.g. a look-at point
// and up direction, or a value tween's getter and setter captures.
constexpr std::size_t kPlugBytes = 32;

struct alignas(64) TweenRecord {
  enum class State : uint8_t { Free, Live, Dead };

  // Writes the value at eased progress k to the target (nullptr for a value tween).
  using ApplyFn = void (*)(const void* plug, Object* target, const TweenValue& from,
                           const TweenValue& to, float k);
  // Reads the start value at the tween's first update; may also settle the end value.
  using StartFn = void (*)(const void* plug, Object* target, TweenValue& from, TweenValue& to);

  // Read on every update.
  float elapsed = 0;   // time into the current loop
  float duration = 0;  // of one loop
  int32_t loops = 1;   // -1: endless
  int32_t loopsDone = 0;
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  UpdateMode mode = UpdateMode::Frame;
  State state = State::Free;
  bool started = false;
  bool targeted = false;  // ends quietly once `target` is destroyed
  ApplyFn apply = nullptr;
  StartFn start = nullptr;
  TweenValue from, to;
  alignas(8) unsigned char plug[kPlugBytes] = {};
  Ref<Object> target;

  // Read only when set.
  TweenCallback onUpdate;
  TweenCallback onComplete;
  uint32_t generation = 0;  // bumped when the record is freed, so stale handles miss
};

}  // namespace sw
