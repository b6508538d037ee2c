// 3D vectors in world units: y up, +z forward, left-handed (+x is to the right of +z).
#pragma once

#include <algorithm>
#include <cmath>
#include <ostream>

#include "platform/math/functions.h"

namespace sw {

// Angles inside this code are radians, as Acos, Cos and Sin use; kRadToDeg is applied only where a
// result is handed out in degrees.
constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;
// Lengths below this are treated as zero when normalising.
constexpr float kNormalizeEpsilon = 1e-5f;

struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  [[nodiscard]] static constexpr Vector3 zero() { return {0, 0, 0}; }
  [[nodiscard]] static constexpr Vector3 one() { return {1, 1, 1}; }
  [[nodiscard]] static constexpr Vector3 up() { return {0, 1, 0}; }
  [[nodiscard]] static constexpr Vector3 down() { return {0, -1, 0}; }
  [[nodiscard]] static constexpr Vector3 forward() { return {0, 0, 1}; }
  [[nodiscard]] static constexpr Vector3 back() { return {0, 0, -1}; }
  [[nodiscard]] static constexpr Vector3 right() { return {1, 0, 0}; }
  [[nodiscard]] static constexpr Vector3 left() { return {-1, 0, 0}; }

  // Index 0 is x, 1 is y and every other value gives z, so callers must keep i within 0..2.
  [[nodiscard]] constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  [[nodiscard]] constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

  [[nodiscard]] constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  [[nodiscard]] constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  [[nodiscard]] constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  [[nodiscard]] constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  // Divides without testing s: a zero gives infinities or NaN. The functions below that divide by
  // a length check it first.
  [[nodiscard]] constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  constexpr Vector3& operator*=(float s) { return *this = *this * s; }
  constexpr Vector3& operator/=(float s) { return *this = *this / s; }
  // Compares components exactly, with no tolerance; a vector holding NaN is not equal even to
  // itself.
  constexpr bool operator==(const Vector3&) const = default;

  [[nodiscard]] float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  // Skips the square root, so limits compared with it must be squared too: (3, 4, 0) gives 25 here
  // and 5 from magnitude().
  [[nodiscard]] constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  // The result has length 1 up to rounding, or is exactly zero when the input is too short to have
  // a usable direction: (0, 3, 4) becomes (0, 0.6, 0.8).
  [[nodiscard]] Vector3 normalized() const {
    float m = magnitude();
    return m > kNormalizeEpsilon ? *this / m : zero();
  }
  void Normalize() { *this = normalized(); }

  [[nodiscard]] static constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
  }
  // Perpendicular to both inputs, and zero when they are parallel. Order matters: Cross(right(),
  // up()) is forward(), and swapping the arguments gives back().
  [[nodiscard]] static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  [[nodiscard]] static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
  }
  [[nodiscard]] static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  // Angle between two directions in degrees, 0..180; 0 when either is (almost) zero.
  [[nodiscard]] static float Angle(Vector3 a, Vector3 b) {
    // The root of the product of squared lengths equals the product of the lengths, with one root
    // instead of two.
    float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (d < 1e-15f) return 0;
    // Rounding can push the ratio just past 1 for parallel vectors, outside the arccosine's
    // domain, hence the clamp.
    return Acos(std::clamp(Dot(a, b) / d, -1.0f, 1.0f)) * kRadToDeg;
  }
  [[nodiscard]] static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
  }
  // A t outside [0, 1] runs past the ends: from x = 0 to x = 10, t = 1.5 gives 15.
  [[nodiscard]] static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
  }
  [[nodiscard]] static Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    Vector3 d = to - from;
    float m = d.magnitude();
    // Returning `to` itself makes arrival exact and avoids dividing by a zero distance. From x = 0
    // to 10 in steps of 3 the results are 3, 6, 9, 10. A negative maxStep moves away from `to`.
    if (m <= maxStep || m == 0) return to;
    return from + d / m * maxStep;
  }
  [[nodiscard]] static Vector3 ClampMagnitude(Vector3 v, float max) {
    float m = v.magnitude();
    // The m > 0 test matters when max is negative and v is zero, where the first test alone would
    // let a division by zero through.
    return m > max && m > 0 ? v / m * max : v;
  }
  // Spherical interpolation of two vectors from the origin: their directions turn into each
  // other by angle, their lengths blend linearly; t is clamped to [0, 1].
  [[nodiscard]] static Vector3 Slerp(Vector3 a, Vector3 b, float t);
};

[[nodiscard]] constexpr Vector3 operator*(float s, Vector3 v) {
  return v * s;
}

inline std::ostream& operator<<(std::ostream& os, Vector3 v) {
  return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

// Direction and length are handled apart. From (2, 0, 0) to (0, 4, 0) at t = 0.5 the length is 3
// and the turn 45 of 90 degrees about z, giving about (2.12, 2.12, 0).
[[nodiscard]] inline Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  float la = a.magnitude(), lb = b.magnitude();
  // A vector this short has no direction to turn from, so the blend is a straight line.
  if (la < kNormalizeEpsilon || lb < kNormalizeEpsilon) return LerpUnclamped(a, b, t);
  Vector3 da = a / la, db = b / lb;
  float length = la + (lb - la) * t;
  float cosAngle = std::clamp(Dot(da, db), -1.0f, 1.0f);
  float angle = Acos(cosAngle);
  // For nearly equal directions the cross product is too short to give a reliable axis, and a
  // straight blend is as good as the arc.
  if (angle < 1e-4f) return LerpUnclamped(da, db, t).normalized() * length;
  Vector3 axis;
  // Within about 0.8 degrees of opposite, Cross(da, db) is close to zero as well. right() serves
  // as the helper unless da itself lies near the x axis, where up() keeps the product long enough.
  if (cosAngle < -0.9999f) {
    // Opposite directions: any perpendicular axis is a valid turn.
    axis = Cross(da, std::fabs(da.x) < 0.9f ? right() : up()).normalized();
  } else {
    axis = Cross(da, db).normalized();
  }
  // Rodrigues: turn da about axis by angle * t.
  float th = angle * t, c = Cos(th), s = Sin(th);
  Vector3 dir = da * c + Cross(axis, da) * s + axis * Dot(axis, da) * (1 - c);
  return dir * length;
}

}  // namespace sw
