// Collider geometry as the simulation takes it: already scaled to world units.
#pragma once

#include "platform/engine/expected.h"
#include "platform/math/pose.h"
#include "platform/math/vector3.h"

namespace sw {

struct ShapeDesc {
  enum class Kind { Box, Capsule };

  Kind kind = Kind::Box;
  Vector3 center;         // offset in the collider's own frame
  Vector3 size{1, 1, 1};  // box: full edge lengths
  float radius = 0.5f;    // capsule
  float height = 2;       // capsule: end to end, caps included; below 2 r it is a sphere
  int direction = 1;      // capsule axis: 0 x, 1 y, 2 z

  static ShapeDesc Box(Vector3 center, Vector3 size) {
    ShapeDesc s;
    s.center = center;
    s.size = size;
    return s;
  }
  static ShapeDesc Capsule(Vector3 center, float radius, float height, int direction) {
    ShapeDesc s;
    s.kind = Kind::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    return s;
  }
  bool operator==(const ShapeDesc&) const = default;
};

// Fails naming the first value a collider cannot take ("collider shape: box size (1, -1, 1) must
// be finite and not negative").
[[nodiscard]] Expected<> CheckShape(const ShapeDesc& shape);

}  // namespace sw
