// 2D vectors: screen positions (pixels, origin lower-left) and stick values.
#pragma once

#include <algorithm>
#include <cmath>
#include <ostream>

#include "platform/math/vector3.h"

namespace sw {

// Does componentwise arithmetic on a pair of floats, returning new values; of the operators only
// += and -= change their object. Conversions to and from Vector3 are explicit, as one way drops z
// and the other sets it to 0.
struct Vector2 {
  float x = 0, y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr explicit Vector2(Vector3 v) : x(v.x), y(v.y) {}

  [[nodiscard]] static constexpr Vector2 zero() { return {0, 0}; }
  [[nodiscard]] static constexpr Vector2 one() { return {1, 1}; }

  [[nodiscard]] constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  [[nodiscard]] constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  [[nodiscard]] constexpr Vector2 operator-() const { return {-x, -y}; }
  [[nodiscard]] constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  [[nodiscard]] constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  // Exact, without tolerance: InputState uses it to tell a finger that moved from one that stood
  // still.
  constexpr bool operator==(const Vector2&) const = default;
  [[nodiscard]] constexpr explicit operator Vector3() const { return {x, y, 0}; }

  [[nodiscard]] float magnitude() const { return std::sqrt(x * x + y * y); }
  // Saves the root when comparing lengths; compare it with the limit squared.
  [[nodiscard]] constexpr float sqrMagnitude() const { return x * x + y * y; }
  [[nodiscard]] Vector2 normalized() const {
    float m = magnitude();
    // Too short a vector has no usable direction and gives zero, not a division by almost nothing.
    return m > kNormalizeEpsilon ? *this / m : zero();
  }
  [[nodiscard]] static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  [[nodiscard]] static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  [[nodiscard]] static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
  }
  [[nodiscard]] static Vector2 ClampMagnitude(Vector2 v, float max) {
    float m = v.magnitude();
    // (3, 4) with max 2 has length 5 and becomes (1.2, 1.6). The m > 0 test keeps a zero vector
    // from being divided by zero when max is negative.
    return m > max && m > 0 ? v / m * max : v;
  }
};

[[nodiscard]] constexpr Vector2 operator*(float s, Vector2 v) {
  return v * s;
}

inline std::ostream& operator<<(std::ostream& os, Vector2 v) {
  return os << "(" << v.x << ", " << v.y << ")";
}

}  // namespace sw
