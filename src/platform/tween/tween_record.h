// One pooled tween: timing, how it reads and writes its target, and its callbacks. Records live
// in fixed chunks, so their addresses never change. A running tween's hot fields (position,
// rate, ease, plug state) sit in its update mode's lane instead; the record holds them only
// while the tween waits for its first update or moves between modes.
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

// Room for a plug (how a tween reads and writes its target) together with the tween's start
// and end values, e.g. a value tween's getter and setter captures, or a look-at point.
constexpr std::size_t kPayloadBytes = 56;

struct TweenKind;

struct alignas(64) TweenRecord {
  enum class State : uint8_t { Free, Live, Dead };
  static constexpr int8_t kWaiting = -1;  // `lane` of a tween in no lane

  float position = 0;  // into the current loop, 0 to 1 (while waiting)
  float rate = 0;      // loops per second; 0 with `instant`
  int32_t loops = 1;   // -1: endless
  int32_t loopsDone = 0;
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  UpdateMode mode = UpdateMode::Frame;
  State state = State::Free;
  bool started = false;
  bool targeted = false;  // ends quietly once `target` is destroyed
  bool hasOnUpdate = false;
  bool instant = false;    // zero duration: every loop ends at the first update
  int8_t lane = kWaiting;  // the update mode whose lane runs it
  uint32_t index = 0;      // in that lane
  const TweenKind* kind = nullptr;
  alignas(8) unsigned char payload[kPayloadBytes] = {};  // the plug state (while waiting)
  Ref<Object> target;
  uint32_t generation = 0;  // bumped when the record is freed, so stale handles miss
  uint32_t slot = 0;        // index in the pool
};
static_assert(sizeof(TweenRecord) == 128, "keep a tween record at two cache lines");

// Kept apart from the records: read only when a tween has them.
struct TweenCallbacks {
  TweenCallback onUpdate;
  TweenCallback onComplete;
};

}  // namespace sw
