#include "platform/tween/tween_engine.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace sw {
namespace {

// Engines alive, oldest first; the last one is current.
std::vector<TweenEngine*>& Engines() {
  static std::vector<TweenEngine*> engines;
  return engines;
}

int Index(UpdateMode mode) {
  return static_cast<int>(mode);
}

// Moves `position` past the loops it finished; true once the last loop has ended.
bool PassLoops(TweenRecord& r, float& position) {
  if (r.instant) return r.loops >= 0;
  float passed = std::floor(position + kTweenEndTolerance);
  if (r.loops >= 0 && r.loopsDone + passed >= r.loops) return true;
  position = std::clamp(position - passed, 0.0f, 1.0f);
  if (r.loops >= 0) {
    r.loopsDone += static_cast<int32_t>(passed);
  } else {
    // Endless: only the parity matters (the direction of a yo-yo).
    r.loopsDone = (r.loopsDone + static_cast<int32_t>(std::fmod(passed, 2.0f))) & 1;
  }
  return false;
}

bool Backwards(const TweenRecord& r) {
  return r.loopType == LoopType::Yoyo && (r.loopsDone & 1);
}

// Eased progress at `position` in the current loop.
float Progress(const TweenRecord& r, float position) {
  float t = r.instant ? 1.0f : position;
  return Eased(r.ease, Backwards(r) ? 1 - t : t);
}

// The last loop leaves the value at the end, or back at the start after a yo-yo's way back.
float FinalProgress(const TweenRecord& r) {
  return r.loopType == LoopType::Yoyo && r.loops % 2 == 0 ? 0.0f : 1.0f;
}

// What the short path of a lane needs to know of a record.
uint8_t FlagsOf(const TweenRecord& r) {
  bool care = r.state != TweenRecord::State::Live || Index(r.mode) != r.lane || !r.started ||
              r.instant || r.targeted || r.hasOnUpdate;
  return static_cast<uint8_t>((care ? kTweenNeedsCare : 0) | (Backwards(r) ? kTweenBackwards : 0) |
                              static_cast<int>(r.ease) << kTweenEaseShift);
}

}  // namespace

TweenEngine::TweenEngine() {
  Engines().push_back(this);
}

TweenEngine::~TweenEngine() {
  std::erase(Engines(), this);
}

TweenEngine& TweenEngine::current() {
  if (Engines().empty()) throw std::logic_error("no TweenEngine exists to start a tween in");
  return *Engines().back();
}

bool TweenEngine::exists() {
  return !Engines().empty();
}

// One tween the short path left alone; true when it leaves the lane.
bool TweenEngine::StepWithCare(TweenLane& lane, const TweenLaneRun& run, uint32_t i, float dt) {
  TweenRecord& r = lane.record(i);
  if (r.state == TweenRecord::State::Live && Index(r.mode) == r.lane)
    Step(r, {lane.positions()[i], lane.flags()[i], lane.state(run, i)}, dt);
  return r.state != TweenRecord::State::Live || Index(r.mode) != r.lane;
}

// A tween with a target in the middle of a loop is the common case here: inline and short. The
// lane's flags follow every change of the record made here before anything may throw (callbacks
// that change a tween report it themselves).
inline void TweenEngine::Step(TweenRecord& r, Running t, float dt) {
  Object* target = nullptr;
  if (r.targeted && !(target = r.target.get())) [[unlikely]] {
    r.state = TweenRecord::State::Dead;  // the target is gone: end quietly
    t.flags = FlagsOf(r);
    return;
  }
  if (!r.started) [[unlikely]] {
    r.started = true;
    t.flags = FlagsOf(r);
    r.kind->start(t.state, target);
    if (r.kind->setsWhole) Cover(r);
  }
  t.position += dt * r.rate;
  if (r.instant || t.position >= 1 - kTweenEndTolerance) [[unlikely]] {
    EndLoop(r, t, target);
    return;
  }
  if (!r.kind->setsWhole || !Covered(r)) r.kind->apply(t.state, target, Progress(r, t.position));
  if (r.hasOnUpdate) [[unlikely]]
    CallbacksOf(r.slot).onUpdate();
}

void TweenEngine::EndLoop(TweenRecord& r, Running t, Object* target) {
  bool last = PassLoops(r, t.position);
  t.flags = FlagsOf(r);
  r.kind->apply(t.state, target, last ? FinalProgress(r) : Progress(r, t.position));
  if (r.hasOnUpdate) CallbacksOf(r.slot).onUpdate();
  // A callback may have killed the tween; a killed tween does not complete.
  if (last && r.state == TweenRecord::State::Live) {
    r.state = TweenRecord::State::Dead;
    t.flags = FlagsOf(r);
    if (TweenCallback& done = CallbacksOf(r.slot).onComplete) done();
  }
}

void TweenEngine::Cover(TweenRecord& later) {
  for (size_t i = 0; i < latestWhole_.size();) {
    TweenRecord* earlier = Find(latestWhole_[i].slot, latestWhole_[i].generation);
    if (earlier == nullptr) {  // ended: its entry goes
      latestWhole_[i] = latestWhole_.back();
      latestWhole_.pop_back();
      continue;
    }
    if (earlier->kind->setsWhole == later.kind->setsWhole && earlier->lane == later.lane &&
        earlier->target == later.target) {
      CoveredBy(earlier->slot) = {later.slot, later.generation};
      latestWhole_[i] = {later.slot, later.generation};
      return;
    }
    ++i;
  }
  latestWhole_.push_back({later.slot, later.generation});
}

bool TweenEngine::Covered(const TweenRecord& r) {
  Handle& by = CoveredBy(r.slot);
  if (by.slot == Handle::kNone) return false;
  const TweenRecord* later = Find(by.slot, by.generation);
  if (later && later->lane == r.lane && later->index > r.index && !r.hasOnUpdate) return true;
  by = {};  // it ended or left: this one's writes stay again
  return false;
}

TweenRecord& TweenEngine::Start(Object* target, float duration, const TweenKind& kind) {
  if (!(duration >= 0) || !std::isfinite(duration)) {
    throw std::invalid_argument(
        fmt::format("tween duration must be finite and at least 0 seconds, got {:f}", duration));
  }
  TweenRecord& r = Allocate();
  r.position = 0;
  r.instant = duration == 0;
  r.rate = r.instant ? 0 : 1 / duration;
  r.loops = 1;
  r.loopsDone = 0;
  r.ease = kDefaultEase;
  r.loopType = LoopType::Restart;
  r.mode = UpdateMode::Frame;
  r.state = TweenRecord::State::Live;
  r.started = false;
  r.targeted = target != nullptr;
  r.hasOnUpdate = false;
  r.kind = &kind;
  r.target = target;
  CoveredBy(r.slot) = {};
  pending_.push_back(&r);
  return r;
}

TweenRecord* TweenEngine::Find(uint32_t slot, uint32_t generation) {
  if (slot >= chunks_.size() * kChunkSize) return nullptr;
  TweenRecord& r = At(slot);
  return r.generation == generation && r.state == TweenRecord::State::Live ? &r : nullptr;
}

void TweenEngine::Changed(const TweenRecord& r) {
  if (r.lane == TweenRecord::kWaiting) return;
  lanes_[r.lane].flags()[r.index] = FlagsOf(r);
  if (r.state != TweenRecord::State::Live || Index(r.mode) != r.lane)
    lanes_[r.lane].Leaving(r.index);
}

void TweenEngine::Update(float dt, UpdateMode mode) {
  if (updating_) throw std::logic_error("TweenEngine::Update called from a tween callback");
  if (!(dt >= 0) || !std::isfinite(dt)) {
    throw std::invalid_argument(
        fmt::format("tween time step must be finite and at least 0, got {:f}", dt));
  }
  updating_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{updating_};
  AdoptPending(mode);
  RunLane(mode, dt);
}

void TweenEngine::AdoptPending(UpdateMode mode) {
  TweenLane& lane = lanes_[Index(mode)];
  std::erase_if(pending_, [&](TweenRecord* r) {
    if (r->state != TweenRecord::State::Live) {
      Release(*r);
      return true;
    }
    if (r->mode != mode) return false;
    r->lane = static_cast<int8_t>(Index(mode));
    r->index = lane.Push(*r, FlagsOf(*r));
    return true;
  });
}

void TweenEngine::RunLane(UpdateMode mode, float dt) {
  TweenLane& lane = lanes_[Index(mode)];
  // Callbacks only mark tweens and start new ones in pending_, so the lane stays whole even if
  // one throws; tweens that ended or changed their mode leave it afterwards (or at the next
  // update, if marked behind us).
  bool leaving = false;
  const std::vector<TweenLaneRun>& runs = lane.runs();
  for (size_t k = 0, n = runs.size(); k < n; ++k) {
    const TweenLaneRun run = runs[k];
    const uint32_t end = run.first + run.count;
    auto next = [&](uint32_t i) {
      return run.kind->advance ? run.kind->advance(lane, run, i, dt) : i;
    };
    for (uint32_t i = next(run.first); i < end; i = next(i + 1))
      if (StepWithCare(lane, run, i, dt)) {
        leaving = true;
        lane.Leaving(i);
      }
  }
  if (leaving) Compact(lane, mode);
}

void TweenEngine::Compact(TweenLane& lane, UpdateMode mode) {
  lane.Compact([&](TweenRecord& r, float position, const void* state, uint32_t index) {
    if (r.state != TweenRecord::State::Live) {
      Release(r);
      return false;
    }
    if (r.mode != mode) {  // waits for its new mode's next update, where it stands
      r.position = position;
      std::memcpy(r.payload, state, r.kind->stateSize);
      r.lane = TweenRecord::kWaiting;
      pending_.push_back(&r);
      return false;
    }
    r.index = index;
    return true;
  });
}

TweenRecord& TweenEngine::Allocate() {
  if (free_.empty()) Reserve(static_cast<int>((chunks_.size() + 1) * kChunkSize));
  uint32_t slot = free_.back();
  free_.pop_back();
  return At(slot);
}

void TweenEngine::Reserve(int count) {
  while (chunks_.size() * kChunkSize < static_cast<size_t>(count)) {
    auto first = static_cast<uint32_t>(chunks_.size() * kChunkSize);
    auto& chunk = chunks_.emplace_back(std::make_unique<Chunk>());
    for (uint32_t s = 0; s < kChunkSize; ++s)
      chunk->records[s].slot = first + s;
    // Lowest slots on top, so a fresh chunk fills in address order.
    for (uint32_t s = kChunkSize; s-- > 0;)
      free_.push_back(first + s);
  }
  size_t capacity = chunks_.size() * kChunkSize;
  free_.reserve(capacity);
  pending_.reserve(capacity);
  latestWhole_.reserve(capacity);
  // A lane must not move under an update walking it; it grows when it adopts tweens instead.
  if (updating_) return;
  for (TweenLane& lane : lanes_)
    lane.Reserve(capacity);
}

void TweenEngine::Release(TweenRecord& r) {
  r.state = TweenRecord::State::Free;
  ++r.generation;
  TweenCallbacks& callbacks = CallbacksOf(r.slot);
  callbacks.onUpdate.Reset();
  callbacks.onComplete.Reset();
  r.target.reset();
  r.lane = TweenRecord::kWaiting;
  free_.push_back(r.slot);
}

template <class Match>
int TweenEngine::KillWhere(Match match) {
  int killed = 0;
  for (auto& chunk : chunks_) {
    for (TweenRecord& r : chunk->records) {
      if (r.state == TweenRecord::State::Live && match(r)) {
        r.state = TweenRecord::State::Dead;
        Changed(r);
        ++killed;
      }
    }
  }
  return killed;
}

int TweenEngine::KillAll(const Object& target) {
  return KillWhere([&](const TweenRecord& r) { return r.targeted && r.target.get() == &target; });
}

int TweenEngine::KillAll() {
  return KillWhere([](const TweenRecord&) { return true; });
}

int TweenEngine::KillUntargeted() {
  return KillWhere([](const TweenRecord& r) { return !r.targeted; });
}

int TweenEngine::liveCount() const {
  int live = 0;
  for (auto& chunk : chunks_) {
    for (const TweenRecord& r : chunk->records)
      live += r.state == TweenRecord::State::Live;
  }
  return live;
}

}  // namespace sw
