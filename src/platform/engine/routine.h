// Timed routines: C++20 coroutines owned by a behaviour. A routine runs at once up to its first
// wait, then resumes at the matching point of the frame loop; it ends with its owner and stops
// when the owner's object is deactivated.
//
//   Routine Blink() { while (true) { co_await WaitSeconds(0.5f); Toggle(); } }
//   StartRoutine(Blink());
#pragma once

#include <cstddef>
#include <exception>
#include <utility>

#include "platform/engine/coroutine.h"
#include "platform/engine/recycled_memory.h"

namespace sw {

enum class WaitKind { None, Frame, PhysicsStep, GameSeconds, RealSeconds };

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double until = 0;     // due time for the seconds waits
    long long stamp = 0;  // frame or physics step at which the wait began
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
    // Frames come from recycled memory: a routine started in play (a bridge run) takes the
    // frame of one that ended.
    static void* operator new(std::size_t bytes) { return recycled::Take(bytes); }
    static void operator delete(void* frame, std::size_t bytes) noexcept {
      recycled::Give(frame, bytes);
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

namespace detail {
// Records the wait in the routine's promise; the engine's scheduler resumes it when due.
struct WaitAwaiter {
  WaitKind kind;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes at the next frame's routine point.
inline detail::WaitAwaiter WaitFrame() {
  return {WaitKind::Frame, 0};
}
// Resumes after the next physics step has run (or the current one, if waiting inside a step).
inline detail::WaitAwaiter WaitPhysicsStep() {
  return {WaitKind::PhysicsStep, 0};
}
// Resumes at the first frame at which `seconds` of game time have passed.
inline detail::WaitAwaiter WaitSeconds(float seconds) {
  return {WaitKind::GameSeconds, seconds};
}
// Resumes at the first frame at which `seconds` of real time have passed.
inline detail::WaitAwaiter WaitRealSeconds(float seconds) {
  return {WaitKind::RealSeconds, seconds};
}

}  // namespace sw
