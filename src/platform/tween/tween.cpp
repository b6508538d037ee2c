/*
 * Setters find the live record by slot and generation, write to it and return the handle. Changed
 * then rebuilds the flags byte that a running tween's lane reads; OnComplete skips it because no
 * flag depends on that callback.
 */
#include "platform/tween/tween.h"

#include <fmt/format.h>
#include <stdexcept>
#include <string>
#include <utility>

namespace sw {

Tween Tween::OnComplete(TweenCallback callback) const {
  if (record()) engine_->CallbacksOf(slot_).onComplete = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(TweenCallback callback) const {
  if (TweenRecord* r = record()) {
    r->hasOnUpdate = static_cast<bool>(callback);
    engine_->CallbacksOf(slot_).onUpdate = std::move(callback);
    engine_->Changed(*r);
  }
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  if (TweenRecord* r = record()) {
    r->ease = ease;
    engine_->Changed(*r);
  }
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  // Checked before the lookup, so a bad count throws even on an ended tween.
  if (count == 0 || count < -1) {
    throw std::invalid_argument(
        fmt::format("tween loop count must be -1 (endless) or at least 1, got {}", count));
  }
  if (TweenRecord* r = record()) {
    r->loops = count;
    r->loopType = type;
    engine_->Changed(*r);
  }
  return *this;
}

Tween Tween::SetUpdate(UpdateMode mode) const {
  if (TweenRecord* r = record()) {
    // A running tween leaves its old lane at a later compaction, keeping its position.
    r->mode = mode;
    engine_->Changed(*r);
  }
  return *this;
}

Tween Tween::SetTarget(Object& owner) const {
  if (TweenRecord* r = record()) {
    if (r->targeted) throw std::logic_error("SetTarget on a tween that already has a target");
    r->target = &owner;
    r->targeted = true;
    engine_->Changed(*r);
  }
  return *this;
}

void Tween::Kill() const {
  if (TweenRecord* r = record()) {
    // Only marked here; the engine releases the slot later, so a callback may kill mid-update.
    r->state = TweenRecord::State::Dead;
    engine_->Changed(*r);
  }
}

}  // namespace sw
