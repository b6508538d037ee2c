/*
 * Measures how far a point lies from a shape's edge and turns that into colour. ShapeDistance
 * picks the formula for the kind, and PaintShape converts its result into coverage and blends the
 * shape over what is below.
 */
#include "platform/render/texture_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sw {
namespace {

float Cross(Vector2 u, Vector2 v) {
  return u.x * v.y - u.y * v.x;
}

float SegmentDistance(Vector2 p, Vector2 from, Vector2 to) {
  Vector2 e = to - from, v = p - from;
  float len2 = e.sqrMagnitude();
  // Clamping holds the nearest point between the ends, which makes them round; a zero-length
  // segment acts as a point.
  float t = len2 > 0 ? std::clamp(Vector2::Dot(v, e) / len2, 0.0f, 1.0f) : 0.0f;
  return (v - e * t).magnitude();
}

float ArcDistance(const TextureShape& s, Vector2 p) {
  Vector2 d = p - s.a;
  constexpr float kDegrees = 180 / std::numbers::pi_v<float>;
  float from = std::min(s.b.x, s.b.y), to = std::max(s.b.x, s.b.y);
  float angle = std::atan2(d.y, d.x) * kDegrees;
  // The point's angle brought into [from, from + 360) so ranges across 180 degrees work.
  angle = from + std::fmod(std::fmod(angle - from, 360.0f) + 360.0f, 360.0f);
  if (angle <= to) return std::fabs(d.magnitude() - s.radius) - s.width / 2;
  auto end = [&](float degrees) {
    float r = degrees / kDegrees;
    return Vector2::Distance(p, s.a + Vector2{std::cos(r), std::sin(r)} * s.radius);
  };
  return std::min(end(from), end(to)) - s.width / 2;  // round ends
}

float BoxDistance(const TextureShape& s, Vector2 p) {
  // Corners cannot be rounder than half the shorter side.
  float r = std::min({s.radius, s.b.x / 2, s.b.y / 2});
  Vector2 q{std::fabs(p.x - s.a.x) - s.b.x / 2 + r, std::fabs(p.y - s.a.y) - s.b.y / 2 + r};
  float outside = Vector2{std::max(q.x, 0.0f), std::max(q.y, 0.0f)}.magnitude();
  // The first term counts outside the inner box, the second inside it. At the centre of a 0.4 x
  // 0.6 box with radius 0.05 this gives 0 - 0.15 - 0.05 = -0.2, the distance to the nearest side.
  return outside + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float TriangleDistance(const TextureShape& s, Vector2 p) {
  const Vector2 corner[3] = {s.a, s.b, s.c};
  // Flips the edge tests for clockwise corners, so either order works.
  float winding = Cross(s.b - s.a, s.c - s.a) < 0 ? -1.0f : 1.0f;
  float nearest = INFINITY;
  bool inside = true;
  for (int i = 0; i < 3; ++i) {
    Vector2 from = corner[i], to = corner[(i + 1) % 3];
    nearest = std::min(nearest, SegmentDistance(p, from, to));
    if (winding * Cross(to - from, p - from) < 0) inside = false;
  }
  return inside ? -nearest : nearest;
}

}  // namespace

float ShapeDistance(const TextureShape& s, Vector2 p) {
  switch (s.kind) {
    case ShapeKind::Circle: {
      float d = Vector2::Distance(p, s.a) - s.radius;
      // The ring straddles the radius: 0.3 with width 0.1 covers 0.25 to 0.35.
      return s.width > 0 ? std::fabs(d) - s.width / 2 : d;
    }
    case ShapeKind::Arc:
      return ArcDistance(s, p);
    case ShapeKind::Line:
      return SegmentDistance(p, s.a, s.b) - s.width / 2;
    case ShapeKind::Box: {
      float d = BoxDistance(s, p);
      return s.width > 0 ? std::fabs(d) - s.width / 2 : d;
    }
    case ShapeKind::Triangle:
      return TriangleDistance(s, p);
  }
  return INFINITY;
}

Color PaintShape(const TextureShape& s, Vector2 p, float pixel, Color below) {
  // Coverage falls from 1 to 0 across the pixel the edge runs through.
  float cover = std::clamp(0.5f - ShapeDistance(s, p) / pixel, 0.0f, 1.0f);
  float a = s.color.a * cover;
  float out = a + below.a * (1 - a);
  // Both layers are transparent here, and mix would divide by zero.
  if (out <= 0) return Color::clear();
  // Colours are not premultiplied, so each is weighted by its alpha and the sum divided by the
  // combined alpha.
  auto mix = [&](float top, float bottom) { return (top * a + bottom * below.a * (1 - a)) / out; };
  return {mix(s.color.r, below.r), mix(s.color.g, below.g), mix(s.color.b, below.b), out};
}

}  // namespace sw
