// The values a tween can animate, and how each blends between its start and end.
#pragma once

#include <cmath>
#include <type_traits>

#include "platform/math/color.h"
#include "platform/math/functions.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace sw {

template <class V>
concept TweenableValue = std::is_same_v<V, float> || std::is_same_v<V, int> ||
    std::is_same_v<V, Vector3> || std::is_same_v<V, Quaternion> || std::is_same_v<V, Color>;

// Blends unclamped, so overshooting eases (back, elastic) overshoot the value too.
inline float Blend(float a, float b, float k) {
  return a + (b - a) * k;
}
inline int Blend(int a, int b, float k) {
  return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * k));
}
inline Vector3 Blend(Vector3 a, Vector3 b, float k) {
  return Vector3::LerpUnclamped(a, b, k);
}
inline Color Blend(Color a, Color b, float k) {
  return {Blend(a.r, b.r, k), Blend(a.g, b.g, k), Blend(a.b, b.b, k), Blend(a.a, b.a, k)};
}
// Along the shorter arc; k outside [0, 1] turns past the ends.
inline Quaternion Blend(Quaternion a, Quaternion b, float k) {
  float d = Quaternion::Dot(a, b);
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  float wa = 1 - k, wb = k;
  if (d < 0.9995f) {
    float angle = Acos(d), s = Sin(angle);
    wa = Sin((1 - k) * angle) / s;
    wb = Sin(k * angle) / s;
  }
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                    a.w * wa + b.w * wb}
      .normalized();
}

// The ends are exact: a finished tween leaves precisely its end value behind.
template <TweenableValue V>
V Interpolate(V from, V to, float k) {
  // One test passes the usual case, strictly between the ends.
  if (std::fabs(k - 0.5f) < 0.5f) return Blend(from, to, k);
  if (k == 1.0f) return to;
  if (k == 0.0f) return from;
  return Blend(from, to, k);
}

}  // namespace sw
