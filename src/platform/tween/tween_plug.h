// A plug says how a tween reads and writes one value of its target: a small trivially copyable
// struct, stored inside the tween record, with
//   using Target = <an Object type, or void for a value tween>;
//   using Value = <float, int, Vector3, Quaternion or Color>;
//   Value Get(const Target&) const;  void Set(Target&, Value) const;
// and optionally `Value End(const Target&, Value requested) const`, which settles the end value
// when the tween starts (a look-at turns a point into a rotation). Other rooms' types (bodies,
// materials, images) plug in by writing one of these.
#pragma once

#include <concepts>
#include <type_traits>

#include "platform/tween/tween_record.h"

namespace sw {

template <class P>
concept TweenPlug = TweenableValue<typename P::Value> && std::is_trivially_copyable_v<P> &&
    std::is_trivially_destructible_v<P> &&
    (std::is_void_v<typename P::Target> || std::is_base_of_v<Object, typename P::Target>);

namespace detail {

template <TweenPlug P>
void ApplyPlug(const void* plug, Object* target, const TweenValue& from, const TweenValue& to,
               float k) {
  using V = typename P::Value;
  const P& p = *static_cast<const P*>(plug);
  V value = Interpolate(from.As<V>(), to.As<V>(), k);
  if constexpr (std::is_void_v<typename P::Target>) {
    p.Set(value);
  } else {
    p.Set(*static_cast<typename P::Target*>(target), value);
  }
}

template <TweenPlug P>
void StartPlug(const void* plug, Object* target, TweenValue& from, TweenValue& to) {
  using V = typename P::Value;
  const P& p = *static_cast<const P*>(plug);
  if constexpr (std::is_void_v<typename P::Target>) {
    from = TweenValue::Of<V>(p.Get());
  } else {
    auto& t = *static_cast<typename P::Target*>(target);
    from = TweenValue::Of<V>(p.Get(t));
    if constexpr (requires { p.End(t, to.As<V>()); }) to = TweenValue::Of<V>(p.End(t, to.As<V>()));
  }
}

// A value tween's plug: the caller's getter and setter.
template <class Getter, class Setter>
struct ValuePlug {
  using Target = void;
  using Value = std::decay_t<std::invoke_result_t<const Getter&>>;
  Getter get;
  Setter set;
  Value Get() const { return get(); }
  void Set(Value v) const { set(v); }
};

}  // namespace detail
}  // namespace sw
