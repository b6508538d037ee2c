// Rotations. Euler angles are degrees and apply roll (z), then pitch (x), then yaw (y), so a
// positive yaw turns +z towards +x.
#pragma once

#include <cmath>
#include <ostream>

#include "platform/math/functions.h"
#include "platform/math/vector3.h"

namespace sw {

// Stores a rotation as a quaternion and converts it from and to angles in degrees, an axis or a
// look direction. In a product the right-hand rotation applies first, which is how Euler gets its
// order. Rotating a vector and Slerp expect unit length; the constructor doesn't enforce it, and
// normalized() restores it after drift.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  [[nodiscard]] static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

  [[nodiscard]] static Quaternion AngleAxis(float degrees, Vector3 axis) {
    Vector3 a = axis.normalized();
    // A quaternion holds half the angle: 90 degrees about up gives about (0, 0.707, 0, 0.707).
    float h = degrees * kDegToRad * 0.5f, s = Sin(h);
    return {a.x * s, a.y * s, a.z * s, Cos(h)};
  }
  [[nodiscard]] static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
    return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) *
           AngleAxis(zDeg, Vector3::forward());
  }
  [[nodiscard]] static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }

  // The rotation whose forward (+z) is `forward` and whose up leans towards `up`.
  [[nodiscard]] static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());

  [[nodiscard]] constexpr Quaternion operator*(Quaternion q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
            w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  // Same result as q * v * inverse(q) for a unit q, with fewer multiplications. A yaw of 90 on +z:
  // t is (1.414, 0, 0), and the sum is (1, 0, 0).
  [[nodiscard]] constexpr Vector3 operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
  }
  // Compares components, so q and -q differ here although they are the same rotation; Angle treats
  // them as equal.
  constexpr bool operator==(const Quaternion&) const = default;

  [[nodiscard]] static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  [[nodiscard]] static Quaternion Inverse(Quaternion q) {
    float n = Dot(q, q);
    // n is the squared length, so this catches lengths below 1e-6.
    if (n < 1e-12f) return identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
  }
  [[nodiscard]] Quaternion normalized() const {
    float n = std::sqrt(Dot(*this, *this));
    return n < 1e-12f ? identity() : Quaternion{x / n, y / n, z / n, w / n};
  }
  // Angle between two rotations in degrees.
  [[nodiscard]] static float Angle(Quaternion a, Quaternion b) {
    float d = std::fabs(Dot(a.normalized(), b.normalized()));
    // Near 1 the dot is too coarse for Acos, so angles under about 0.16 degrees read as 0.
    return d > 0.999999f ? 0.0f : 2.0f * Acos(std::fmin(d, 1.0f)) * kRadToDeg;
  }
  [[nodiscard]] static Quaternion Slerp(Quaternion a, Quaternion b, float t);

  // Euler angles in degrees, each in [0, 360).
  [[nodiscard]] Vector3 eulerAngles() const;
};

inline std::ostream& operator<<(std::ostream& os, Quaternion q) {
  return os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

[[nodiscard]] inline Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f == Vector3::zero()) return identity();
  Vector3 r = Vector3::Cross(up, f).normalized();
  if (r == Vector3::zero()) {
    // Looking straight along `up`: any right vector perpendicular to forward does.
    r = Vector3::Cross(std::fabs(f.x) < 0.9f ? Vector3::right() : Vector3::forward(), f)
            .normalized();
    // The first cross is only perpendicular to f; this second one turns it back towards the helper
    // axis. For f straight up they give +z, then +x.
    r = Vector3::Cross(f, r).normalized();
  }
  Vector3 u = Vector3::Cross(f, r);
  // Columns r, u, f form the rotation matrix.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch takes the root for a component that is large enough to divide by; s is four times
  // that component. Facing -z, the trace is -1 and m11 is largest: s = 4 and q = (0, 1, 0, 0).
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

[[nodiscard]] inline Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = std::fmin(std::fmax(t, 0.0f), 1.0f);
  float d = Dot(a, b);
  // q and -q are the same rotation, so flipping b takes the shorter way round.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Close together, sin(th) nears zero and the division below loses its digits; a straight blend,
  // normalised, is near enough.
  if (d > 0.9995f) {
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .normalized();
  }
  float th = Acos(d), s = Sin(th);
  // For rotations 90 degrees apart th is 45 degrees, and t = 0.5 weighs both by about 0.541.
  float wa = Sin((1 - t) * th) / s, wb = Sin(t * th) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

[[nodiscard]] inline Vector3 Quaternion::eulerAngles() const {
  // Inverse of Euler(): q = Ry * Rx * Rz.
  Quaternion q = normalized();
  float sinX = 2 * (q.w * q.x - q.y * q.z);
  float ex, ey, ez;
  // With pitch near 90 or -90, yaw and roll turn about the same axis and can't be told apart, so
  // yaw takes it all. Pitch 90, yaw 30, roll 10 comes back as 90, 20, 0.
  if (std::fabs(sinX) > 0.99999f) {
    ex = std::copysign(kPi / 2, sinX);
    ey = Atan2(-2 * (q.x * q.z - q.w * q.y), 1 - 2 * (q.y * q.y + q.z * q.z));
    ez = 0;
  } else {
    ex = Asin(sinX);
    ey = Atan2(2 * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y));
    ez = Atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z));
  }
  auto wrap = [](float rad) {
    // fmod keeps the sign, so -30 needs the added turn to become 330.
    float d = std::fmod(rad * kRadToDeg, 360.0f);
    return d < 0 ? d + 360.0f : d;
  };
  return {wrap(ex), wrap(ey), wrap(ez)};
}

}  // namespace sw
