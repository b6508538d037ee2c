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

// Moves `elapsed` past the loops it finished; true once the last loop has ended.
bool PassLoops(TweenRecord& r) {
  if (r.duration <= 0) {
    r.elapsed = 0;
    return r.loops >= 0;
  }
  float passed = std::floor(r.elapsed / r.duration);
  if (r.loops >= 0 && r.loopsDone + passed >= r.loops) return true;
  r.elapsed = std::clamp(r.elapsed - passed * r.duration, 0.0f, r.duration);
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
  float t = r.duration > 0 ? r.elapsed / r.duration : 1.0f;
  if (r.loopType == LoopType::Yoyo && (r.loopsDone & 1)) t = 1 - t;
  return Evaluate(r.ease, t);
}

// The last loop leaves the value at the end, or back at the start after a yo-yo's way back.
float FinalProgress(const TweenRecord& r) {
  return r.loopType == LoopType::Yoyo && r.loops % 2 == 0 ? 0.0f : 1.0f;
}

void Step(TweenRecord& r, float dt) {
  Object* target = nullptr;
  if (r.targeted && !(target = r.target.get())) {
    r.state = TweenRecord::State::Dead;  // the target is gone: end quietly
    return;
  }
  if (!r.started) {
    r.started = true;
    r.start(r.plug, target, r.from, r.to);
  }
  r.elapsed += dt;
  bool last = r.elapsed >= r.duration && PassLoops(r);
  r.apply(r.plug, target, r.from, r.to, last ? FinalProgress(r) : Progress(r));
  if (r.onUpdate) r.onUpdate();
  // A callback may have killed the tween; a killed tween does not complete.
  if (last && r.state == TweenRecord::State::Live) {
    r.state = TweenRecord::State::Dead;
    if (r.onComplete) r.onComplete();
  }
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

TweenEngine::Started TweenEngine::Start(Object* target, float duration, TweenRecord::ApplyFn apply,
                                        TweenRecord::StartFn start, TweenValue end) {
  if (!(duration >= 0) || !std::isfinite(duration)) {
    throw std::invalid_argument("tween duration must be finite and at least 0 seconds, got " +
                                std::to_string(duration));
  }
  uint32_t slot = Allocate();
  TweenRecord& r = At(slot);
  r.elapsed = 0;
  r.duration = duration;
  r.loops = 1;
  r.loopsDone = 0;
  r.ease = kDefaultEase;
  r.loopType = LoopType::Restart;
  r.mode = UpdateMode::Frame;
  r.state = TweenRecord::State::Live;
  r.started = false;
  r.targeted = target != nullptr;
  r.apply = apply;
  r.start = start;
  r.from = {};
  r.to = end;
  r.target = target;
  pending_.push_back(slot);
  return {r, slot};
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
  std::erase_if(pending_, [&](uint32_t slot) {
    TweenRecord& r = At(slot);
    if (r.state != TweenRecord::State::Live) {
      Release(slot);
      return true;
    }
    if (r.mode != mode) return false;
    running.push_back(slot);
    return true;
  });
}

void TweenEngine::RunList(std::vector<uint32_t>& list, UpdateMode mode, float dt) {
  size_t kept = 0, i = 0, n = list.size();
  // If a callback throws, keep the tweens not yet reached.
  struct Compact {
    std::vector<uint32_t>& list;
    size_t& kept;
    size_t& i;
    size_t n;
    ~Compact() {
      std::copy(list.begin() + static_cast<std::ptrdiff_t>(i), list.begin() + n,
                list.begin() + static_cast<std::ptrdiff_t>(kept));
      list.resize(kept + (n - i));
    }
  } compact{list, kept, i, n};
  for (; i < n; ++i) {
    uint32_t slot = list[i];
    TweenRecord& r = At(slot);
    if (r.state == TweenRecord::State::Live && r.mode == mode) Step(r, dt);
    if (r.state != TweenRecord::State::Live) {
      Release(slot);
    } else if (r.mode != mode) {
      pending_.push_back(slot);
    } else {
      list[kept++] = slot;
    }
  }
}

uint32_t TweenEngine::Allocate() {
  if (free_.empty()) Reserve(static_cast<int>((chunks_.size() + 1) * kChunkSize));
  uint32_t slot = free_.back();
  free_.pop_back();
  return slot;
}

void TweenEngine::Reserve(int count) {
  while (chunks_.size() * kChunkSize < static_cast<size_t>(count)) {
    auto first = static_cast<uint32_t>(chunks_.size() * kChunkSize);
    chunks_.push_back(std::make_unique<Chunk>());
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

void TweenEngine::Release(uint32_t slot) {
  TweenRecord& r = At(slot);
  r.state = TweenRecord::State::Free;
  ++r.generation;
  r.onUpdate.Reset();
  r.onComplete.Reset();
  r.target.reset();
  free_.push_back(slot);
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
