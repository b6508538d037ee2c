// The kinds of object a tween can drive, each described by what it must offer rather than by its
// type, so components of other rooms plug in without this room depending on them:
// - a posed object (a transform, a physics body): world position() and rotation() with setters;
// - a material: GetColor(name) and SetColor(name, colour) of a named colour property;
// - a tinted object (a UI image, a renderer): color() and color(c), the whole colour or only
//   its alpha (a fade).
#pragma once

#include <concepts>
#include <string>
#include <type_traits>

#include "platform/engine/object.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/tween/property_names.h"

namespace sw {

template <class T>
concept PosedTarget = std::is_base_of_v<Object, T> &&
    requires(T& t, const T& c, Vector3 v, Quaternion q) {
  { c.position() } -> std::convertible_to<Vector3>;
  t.position(v);
  { c.rotation() } -> std::convertible_to<Quaternion>;
  t.rotation(q);
};

template <class T>
concept ColorPropertyTarget = std::is_base_of_v<Object, T> &&
    requires(T& t, const T& c, const std::string& name, Color col) {
  { c.GetColor(name) } -> std::convertible_to<Color>;
  t.SetColor(name, col);
};

template <class T>
concept TintedTarget = std::is_base_of_v<Object, T> && requires(T& t, const T& c, Color col) {
  { c.color() } -> std::convertible_to<Color>;
  t.color(col);
};

namespace plug {

// The identity of a value that plugs set whole, without reading it, e.g. an object's rotation:
// of two running tweens that set the same one of the same target, the later one's write is the
// one that stays (see TweenEngine).
template <class Value>
struct Whole {
  static constexpr char id = 0;
};
template <PosedTarget T>
struct RotationOf;

template <PosedTarget T>
struct Position {
  using Target = T;
  using Value = Vector3;
  [[nodiscard]] Vector3 Get(const T& t) const { return t.position(); }
  void Set(T& t, Vector3 v) const { t.position(v); }
};

template <PosedTarget T>
struct Rotation {
  using Target = T;
  using Value = Quaternion;
  static constexpr const void* kSetsWhole = &Whole<RotationOf<T>>::id;
  [[nodiscard]] Quaternion Get(const T& t) const { return t.rotation(); }
  void Set(T& t, Quaternion q) const { t.rotation(q); }
};

// Turns towards a point, the end rotation settled from where the target stands at the start.
template <PosedTarget T>
struct LookAt {
  using Target = T;
  using Value = Quaternion;
  static constexpr const void* kSetsWhole = &Whole<RotationOf<T>>::id;
  Vector3 point;
  Vector3 up;
  [[nodiscard]] Quaternion Get(const T& t) const { return t.rotation(); }
  void Set(T& t, Quaternion q) const { t.rotation(q); }
  [[nodiscard]] Quaternion End(const T& t, Quaternion) const {
    Vector3 direction = point - t.position();
    // Standing on the point: nothing to face, keep the rotation.
    return direction == Vector3::zero() ? t.rotation() : Quaternion::LookRotation(direction, up);
  }
};

// One axis (0 = x, 1 = y, 2 = z) of a vector plug; the other axes are left as they are.
template <class Whole>
struct Axis {
  using Target = typename Whole::Target;
  using Value = float;
  int axis;
  [[nodiscard]] float Get(const Target& t) const { return Whole{}.Get(t)[axis]; }
  void Set(Target& t, float v) const {
    Vector3 whole = Whole{}.Get(t);
    whole[axis] = v;
    Whole{}.Set(t, whole);
  }
};

template <ColorPropertyTarget T>
struct ColorProperty {
  using Target = T;
  using Value = Color;
  PropertyId property;
  [[nodiscard]] Color Get(const T& t) const { return t.GetColor(PropertyName(property)); }
  void Set(T& t, Color c) const { t.SetColor(PropertyName(property), c); }
};

template <TintedTarget T>
struct Tint {
  using Target = T;
  using Value = Color;
  [[nodiscard]] Color Get(const T& t) const { return t.color(); }
  void Set(T& t, Color c) const { t.color(c); }
};

template <TintedTarget T>
struct Alpha {
  using Target = T;
  using Value = float;
  [[nodiscard]] float Get(const T& t) const { return t.color().a; }
  void Set(T& t, float a) const {
    Color c = t.color();
    c.a = a;
    t.color(c);
  }
};

}  // namespace plug
}  // namespace sw
