// A plug says how a tween reads and writes one value of its target: a small trivially copyable
// struct, stored inside the tween record, with
//   using Target = <an Object type, or void for a value tween>;
//   using Value = <float, int, Vector3, Quaternion or Color>;
//   Value Get(const Target&) const;  void Set(Target&, Value) const;
// and optionally `Value End(const Target&, Value requested) const`, which settles the end value
// when the tween starts (a look-at turns a point into a rotation), and `static constexpr const
// void* kSetsWhole`, the identity (plug::Whole) of the value Set writes whole without reading it.
// Other rooms' types (bodies, materials, images) plug in by writing one of these.
#pragma once

#include <concepts>
#include <type_traits>

#include "platform/tween/tween_lane.h"
#include "platform/tween/tween_record.h"

namespace sw {

template <class P>
concept TweenPlug = TweenableValue<typename P::Value> && std::is_trivially_copyable_v<P> &&
    std::is_trivially_destructible_v<P> &&
    (std::is_void_v<typename P::Target> || std::is_base_of_v<Object, typename P::Target>);

namespace detail {

// What a tween keeps in its record's payload, and its lane packs by kind (hence whole words).
template <TweenPlug P>
struct alignas(8) PlugState {
  typename P::Value from;
  typename P::Value to;
  P plug;
};

template <TweenPlug P>
void ApplyPlug(void* payload, Object* target, float k) {
  const auto& s = *static_cast<const PlugState<P>*>(payload);
  auto value = Interpolate(s.from, s.to, k);
  if constexpr (std::is_void_v<typename P::Target>) {
    s.plug.Set(value);
  } else {
    s.plug.Set(*static_cast<typename P::Target*>(target), value);
  }
}

template <TweenPlug P>
void StartPlug(void* payload, Object* target) {
  auto& s = *static_cast<PlugState<P>*>(payload);
  if constexpr (std::is_void_v<typename P::Target>) {
    s.from = s.plug.Get();
  } else {
    auto& t = *static_cast<typename P::Target*>(target);
    s.from = s.plug.Get(t);
    if constexpr (requires { s.plug.End(t, s.to); }) s.to = s.plug.End(t, s.to);
  }
}

// The short path of a value tween update with the plug inlined: the loop moves on, eases and
// writes.
template <TweenPlug P>
uint32_t AdvancePlug(TweenLane& lane, const TweenLaneRun& run, uint32_t first, float dt) {
  static_assert(std::is_void_v<typename P::Target>, "the engine steps the tweens of a target");
  float* position = lane.positions();
  const float* rate = lane.rates();
  const uint8_t* flags = lane.flags();
  auto* state = static_cast<PlugState<P>*>(lane.state(run, first));
  const uint32_t end = run.first + run.count;
  for (uint32_t i = first; i < end; ++i, ++state) {
    float p = position[i] + dt * rate[i];
    uint8_t f = flags[i];
    if ((f & kTweenNeedsCare) || p >= 1 - kTweenEndTolerance) [[unlikely]]
      return i;
    position[i] = p;
    float t = f & kTweenBackwards ? 1 - p : p;
    ApplyPlug<P>(state, nullptr, Eased(static_cast<Ease>(f >> kTweenEaseShift), t));
  }
  return end;
}

template <TweenPlug P>
constexpr const void* SetsWholeOf() {
  if constexpr (requires { P::kSetsWhole; }) {
    return P::kSetsWhole;
  } else {
    return nullptr;
  }
}

// A tween with a target leaves every update to the engine, which checks the target's life.
template <TweenPlug P>
constexpr TweenKind KindOf() {
  if constexpr (std::is_void_v<typename P::Target>) {
    return {sizeof(PlugState<P>), &StartPlug<P>, &ApplyPlug<P>, &AdvancePlug<P>, nullptr};
  } else {
    return {sizeof(PlugState<P>), &StartPlug<P>, &ApplyPlug<P>, nullptr, SetsWholeOf<P>()};
  }
}

template <TweenPlug P>
inline constexpr TweenKind kTweenKind = KindOf<P>();

// A value tween's plug: the caller's getter and setter.
template <class Getter, class Setter>
struct ValuePlug {
  using Target = void;
  using Value = std::decay_t<std::invoke_result_t<const Getter&>>;
  Getter get;
  Setter set;
  [[nodiscard]] Value Get() const { return get(); }
  void Set(Value v) const { set(v); }
};

}  // namespace detail
}  // namespace sw
