#include "platform/tween/tween_engine.h"

#include <algorithm>
#include <cmath>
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

// Steps that add up to a loop's duration finish it even when float rounding leaves them a
// hair short (0.02 s physics steps finish a 0.1 s tween in five steps, not six).
constexpr float kEndTolerance = 1e-5f;

// Moves `position` past the loops it finished; true once the last loop has ended.
bool PassLoops(TweenRecord& r) {
  if (r.instant) return r.loops >= 0;
  float passed = std::floor(r.position + kEndTolerance);
  if (r.loops >= 0 && r.loopsDone + passed >= r.loops) return true;
  r.position = std::clamp(r.position - passed, 0.0f, 1.0f);
  if (r.loops >= 0) {
    r.loopsDone += static_cast<int32_t>(passed);
  } else {
    // Endless: only the parity matters (the direction of a yo-yo).
    r.loopsDone = (r.loopsDone + static_cast<int32_t>(std::fmod(passed, 2.0f))) & 1;
  }
  return false;
}

// Eased progress at the current point of the current loop.
float Progress(const TweenRecord& r) {
  float t = r.instant ? 1.0f : r.position;
  if (r.loopType == LoopType::Yoyo && (r.loopsDone & 1)) t = 1 - t;
  // Most tweens keep the default out-quad: skip the call for it.
  return r.ease == Ease::OutQuad ? t * (2 - t) : Evaluate(r.ease, t);
}

// The last loop leaves the value at the end, or back at the start after a yo-yo's way back.
float FinalProgress(const TweenRecord& r) {
  return r.loopType == LoopType::Yoyo && r.loops % 2 == 0 ? 0.0f : 1.0f;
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

// The common case (a running tween in the middle of a loop) stays inline and short.
inline void TweenEngine::Step(TweenRecord& r, float dt) {
  Object* target = nullptr;
  if (r.targeted && !(target = r.target.get())) [[unlikely]] {
    r.state = TweenRecord::State::Dead;  // the target is gone: end quietly
    return;
  }
  if (!r.started) [[unlikely]] {
    r.started = true;
    r.start(r.payload, target);
  }
  r.position += dt * r.rate;
  if (r.instant || r.position >= 1 - kEndTolerance) [[unlikely]] {
    EndLoop(r, target);
    return;
  }
  r.apply(r.payload, target, Progress(r));
  if (r.hasOnUpdate) [[unlikely]]
    CallbacksOf(r.slot).onUpdate();
}

void TweenEngine::EndLoop(TweenRecord& r, Object* target) {
  bool last = PassLoops(r);
  r.apply(r.payload, target, last ? FinalProgress(r) : Progress(r));
  if (r.hasOnUpdate) CallbacksOf(r.slot).onUpdate();
  // A callback may have killed the tween; a killed tween does not complete.
  if (last && r.state == TweenRecord::State::Live) {
    r.state = TweenRecord::State::Dead;
    if (TweenCallback& done = CallbacksOf(r.slot).onComplete) done();
  }
}

TweenRecord& TweenEngine::Start(Object* target, float duration, TweenRecord::ApplyFn apply,
                                TweenRecord::StartFn start) {
  if (!(duration >= 0) || !std::isfinite(duration)) {
    throw std::invalid_argument("tween duration must be finite and at least 0 seconds, got " +
                                std::to_string(duration));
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
  r.apply = apply;
  r.start = start;
  r.target = target;
  pending_.push_back(&r);
  return r;
}

TweenRecord* TweenEngine::Find(uint32_t slot, uint32_t generation) {
  if (slot >= chunks_.size() * kChunkSize) return nullptr;
  TweenRecord& r = At(slot);
  return r.generation == generation && r.state == TweenRecord::State::Live ? &r : nullptr;
}

void TweenEngine::Update(float dt, UpdateMode mode) {
  if (updating_) throw std::logic_error("TweenEngine::Update called from a tween callback");
  if (!(dt >= 0) || !std::isfinite(dt)) {
    throw std::invalid_argument("tween time step must be finite and at least 0, got " +
                                std::to_string(dt));
  }
  updating_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{updating_};
  AdoptPending(mode);
  RunList(running_[Index(mode)], mode, dt);
}

void TweenEngine::AdoptPending(UpdateMode mode) {
  auto& running = running_[Index(mode)];
  std::erase_if(pending_, [&](TweenRecord* r) {
    if (r->state != TweenRecord::State::Live) {
      Release(*r);
      return true;
    }
    if (r->mode != mode) return false;
    running.push_back(r);
    return true;
  });
}

void TweenEngine::RunList(std::vector<TweenRecord*>& list, UpdateMode mode, float dt) {
  // Callbacks only mark tweens, so the list stays whole even if one throws; tweens that ended
  // or changed their mode leave it afterwards (or at the next update, if marked behind us).
  bool leaving = false;
  for (size_t i = 0, n = list.size(); i < n; ++i) {
    TweenRecord& r = *list[i];
    if (r.state == TweenRecord::State::Live && r.mode == mode) Step(r, dt);
    leaving |= r.state != TweenRecord::State::Live || r.mode != mode;
  }
  if (!leaving) return;
  std::erase_if(list, [&](TweenRecord* r) {
    if (r->state != TweenRecord::State::Live) {
      Release(*r);
      return true;
    }
    if (r->mode == mode) return false;
    pending_.push_back(r);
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
  for (auto& list : running_)
    list.reserve(capacity);
}

void TweenEngine::Release(TweenRecord& r) {
  r.state = TweenRecord::State::Free;
  ++r.generation;
  TweenCallbacks& callbacks = CallbacksOf(r.slot);
  callbacks.onUpdate.Reset();
  callbacks.onComplete.Reset();
  r.target.reset();
  free_.push_back(r.slot);
}

template <class Match>
int TweenEngine::KillWhere(Match match) {
  int killed = 0;
  for (auto& chunk : chunks_) {
    for (TweenRecord& r : chunk->records) {
      if (r.state == TweenRecord::State::Live && match(r)) {
        r.state = TweenRecord::State::Dead;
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
