// A named clip of a legacy animation: curves that move, turn or scale the animated object (or a
// child found by a path of child names, "Icon/Glow") over time, and events that call a described
// method of the animated object's components at a moment of the clip.
//   {"type": "AnimationClip", "length": 0.3, "wrapMode": "Once",
//    "curves": [{"property": "localScale", "keys": [{"time": 0, "value": [1, 1, 1]}, ...]}],
//    "events": [{"time": 0.3, "function": "SelectThisCar"}]}
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/reflection.h"
#include "platform/engine/resources.h"
#include "platform/math/vector3.h"

namespace sw {

// Once stops at the end and keeps the last pose; ClampForever keeps playing the last pose.
enum class WrapMode { Once, Loop, PingPong, ClampForever };
enum class AnimatedProperty { LocalPosition, LocalScale, LocalEulerAngles };

template <>
struct EnumNames<WrapMode> {
  static constexpr std::pair<const char*, WrapMode> values[] = {
      {"Once", WrapMode::Once},
      {"Loop", WrapMode::Loop},
      {"PingPong", WrapMode::PingPong},
      {"ClampForever", WrapMode::ClampForever}};
};
template <>
struct EnumNames<AnimatedProperty> {
  static constexpr std::pair<const char*, AnimatedProperty> values[] = {
      {"localPosition", AnimatedProperty::LocalPosition},
      {"localScale", AnimatedProperty::LocalScale},
      {"localEulerAngles", AnimatedProperty::LocalEulerAngles}};
};

struct Keyframe {
  float time = 0;
  Vector3 value;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("time", &Keyframe::time);
    t.Field("value", &Keyframe::value);
  }
};

struct AnimationCurve {
  std::string path;  // child names from the animated object; empty: the object itself
  AnimatedProperty property = AnimatedProperty::LocalScale;
  std::vector<Keyframe> keys;  // in time order

  // Linear between keys; the first and last values hold before and after them.
  [[nodiscard]] Vector3 Evaluate(float time) const;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("path", &AnimationCurve::path);
    t.Field("property", &AnimationCurve::property);
    t.Field("keys", &AnimationCurve::keys);
  }
};

struct AnimationEvent {
  float time = 0;
  std::string function;  // a described method of a component on the animated object

  template <class Info>
  static void Describe(Info& t) {
    t.Field("time", &AnimationEvent::time);
    t.Field("function", &AnimationEvent::function);
  }
};

class AnimationClip final : public Asset {
 public:
  // The set length, or the last key's time when none was set.
  [[nodiscard]] float length() const;
  [[nodiscard]] WrapMode wrapMode() const { return wrapMode_; }
  [[nodiscard]] const std::vector<AnimationCurve>& curves() const { return curves_; }
  [[nodiscard]] const std::vector<AnimationEvent>& events() const { return events_; }

  void length(float seconds) { length_ = seconds; }
  void wrapMode(WrapMode mode) { wrapMode_ = mode; }
  void AddCurve(AnimationCurve curve) { curves_.push_back(std::move(curve)); }
  void AddEvent(AnimationEvent event) { events_.push_back(std::move(event)); }

  template <class Info>
  static void Describe(Info& t) {
    t.Field("length", &AnimationClip::length_);
    t.Field("wrapMode", &AnimationClip::wrapMode_);
    t.Field("curves", &AnimationClip::curves_);
    t.Field("events", &AnimationClip::events_);
  }

 private:
  float length_ = 0;
  WrapMode wrapMode_ = WrapMode::Once;
  std::vector<AnimationCurve> curves_;
  std::vector<AnimationEvent> events_;
};

}  // namespace sw
