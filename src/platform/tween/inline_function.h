// A callable kept in a fixed buffer inside its owner: never allocates, so tween records can
// hold callbacks without touching the heap when a tween starts.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace sw {

// Room for the captures of one callback: four pointers (e.g. `this`, two objects and a value).
constexpr std::size_t kInlineCaptureBytes = 32;

template <class Signature, std::size_t Capacity = kInlineCaptureBytes>
class InlineFunction;

template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
 public:
  InlineFunction() = default;

  template <class F>
  requires(!std::is_same_v<std::decay_t<F>, InlineFunction> &&
           std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
      InlineFunction(F&& f) {  // NOLINT: implicit, so lambdas pass straight in
    using Fn = std::decay_t<F>;
    static_assert(sizeof(Fn) <= Capacity,
                  "callback captures too much for the inline storage: capture a pointer to a "
                  "struct instead of the values");
    static_assert(alignof(Fn) <= alignof(void*), "callback over-aligned");
    static_assert(std::is_nothrow_move_constructible_v<Fn>, "callback must move without throwing");
    ::new (static_cast<void*>(storage_)) Fn(std::forward<F>(f));
    ops_ = &kOps<Fn>;
  }

  InlineFunction(InlineFunction&& other) noexcept { MoveFrom(other); }
  InlineFunction& operator=(InlineFunction&& other) noexcept {
    if (this != &other) {
      Reset();
      MoveFrom(other);
    }
    return *this;
  }
  InlineFunction(const InlineFunction&) = delete;
  InlineFunction& operator=(const InlineFunction&) = delete;
  ~InlineFunction() { Reset(); }

  [[nodiscard]] explicit operator bool() const { return ops_ != nullptr; }
  R operator()(Args... args) { return ops_->invoke(storage_, std::forward<Args>(args)...); }

  void Reset() {
    if (ops_) ops_->destroy(storage_);
    ops_ = nullptr;
  }

 private:
  struct Ops {
    R (*invoke)(void*, Args&&...);
    void (*relocate)(void* to, void* from);
    void (*destroy)(void*);
  };

  template <class Fn>
  static constexpr Ops kOps{
      [](void* s, Args&&... a) -> R { return (*static_cast<Fn*>(s))(std::forward<Args>(a)...); },
      [](void* to, void* from) {
        ::new (to) Fn(std::move(*static_cast<Fn*>(from)));
        static_cast<Fn*>(from)->~Fn();
      },
      [](void* s) { static_cast<Fn*>(s)->~Fn(); },
  };

  void MoveFrom(InlineFunction& other) {
    if (!other.ops_) return;
    other.ops_->relocate(storage_, other.storage_);
    ops_ = other.ops_;
    other.ops_ = nullptr;
  }

  alignas(void*) unsigned char storage_[Capacity];
  const Ops* ops_ = nullptr;
};

}  // namespace sw
