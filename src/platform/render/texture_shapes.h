// Vector shapes a texture paints over its pattern, for crisp interface icons drawn from data
// instead of image files. Coordinates are 0..1 across the texture, y up; each shape covers its
// pixels by its signed distance, so edges are anti-aliased at any texture size.
//   {"kind": "Circle", "a": [0.5, 0.5], "radius": 0.3}             a disc; "width" > 0: a ring
//   {"kind": "Arc", "a": [0.5, 0.5], "radius": 0.3, "width": 0.06, "b": [-45, 45]}  degrees
//   {"kind": "Line", "a": [0.2, 0.2], "b": [0.8, 0.8], "width": 0.08}   round ends
//   {"kind": "Box", "a": [0.5, 0.5], "b": [0.4, 0.6], "radius": 0.05}   centre, size, corners;
//                                                                       "width" > 0: an outline
//   {"kind": "Triangle", "a": [...], "b": [...], "c": [...]}
#pragma once

#include <utility>

#include "platform/engine/reflection.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"

namespace sw {

enum class ShapeKind { Circle, Arc, Line, Box, Triangle };

template <>
struct EnumNames<ShapeKind> {
  static constexpr std::pair<const char*, ShapeKind> values[] = {{"Circle", ShapeKind::Circle},
                                                                 {"Arc", ShapeKind::Arc},
                                                                 {"Line", ShapeKind::Line},
                                                                 {"Box", ShapeKind::Box},
                                                                 {"Triangle", ShapeKind::Triangle}};
};

struct TextureShape {
  ShapeKind kind = ShapeKind::Circle;
  Vector2 a, b, c;
  float radius = 0, width = 0;
  Color color = Color::white();

  template <class Info>
  static void Describe(Info& t) {
    t.Field("kind", &TextureShape::kind);
    t.Field("a", &TextureShape::a);
    t.Field("b", &TextureShape::b);
    t.Field("c", &TextureShape::c);
    t.Field("radius", &TextureShape::radius);
    t.Field("width", &TextureShape::width);
    t.Field("color", &TextureShape::color);
  }
};

// Signed distance from p to the shape's edge, in texture units: negative inside.
float ShapeDistance(const TextureShape& s, Vector2 p);

// `below` with the shape laid over it at p, `pixel` the size of one pixel in texture units.
Color PaintShape(const TextureShape& s, Vector2 p, float pixel, Color below);

}  // namespace sw
