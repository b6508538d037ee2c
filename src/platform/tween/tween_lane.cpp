/*
 * Push appends a tween at one index across the columns and extends or opens a run; Move copies all
 * but the plug state, which Compact shifts itself.
 */
#include "platform/tween/tween_lane.h"

namespace sw {

void TweenLane::Reserve(size_t count) {
  positions_.reserve(count);
  rates_.reserve(count);
  flags_.reserve(count);
  records_.reserve(count);
  states_.reserve(count * kPayloadBytes);
  runs_.reserve(count);
}

uint32_t TweenLane::Push(TweenRecord& r, uint8_t flags) {
  uint32_t i = size();
  positions_.push_back(r.position);
  rates_.push_back(r.rate);
  flags_.push_back(flags);
  records_.push_back(&r);
  auto offset = static_cast<uint32_t>(states_.size());
  states_.insert(states_.end(), r.payload, r.payload + r.kind->stateSize);
  // Only the last run can grow, so kinds A, A, B, A make runs of 2, 1 and 1.
  if (!runs_.empty() && runs_.back().kind == r.kind) {
    ++runs_.back().count;
  } else {
    runs_.push_back({r.kind, i, 1, offset});
  }
  return i;
}

void TweenLane::Move(uint32_t from, uint32_t to) {
  positions_[to] = positions_[from];
  rates_[to] = rates_[from];
  flags_[to] = flags_[from];
  records_[to] = records_[from];
}

}  // namespace sw
