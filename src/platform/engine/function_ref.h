// A non-owning reference to something callable, for a callback used only during the call it is
// passed to: unlike std::function it never copies the callable, so passing one never allocates.
// The callable must outlive the reference.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace sw {

template <class Signature>
class FunctionRef;

template <class R, class... Args>
class FunctionRef<R(Args...)> {
 public:
  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> &&
           std::is_invocable_r_v<R, F&, Args...>)
      FunctionRef(
          F&& f)  // NOLINT: implicit by design, a lambda is passed where a callback is taken
      : callable_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
        call_([](void* callable, Args... args) -> R {
          return std::invoke(*static_cast<std::remove_reference_t<F>*>(callable),
                             std::forward<Args>(args)...);
        }) {}

  R operator()(Args... args) const { return call_(callable_, std::forward<Args>(args)...); }

 private:
  void* callable_;
  R (*call_)(void*, Args...);
};

}  // namespace sw
