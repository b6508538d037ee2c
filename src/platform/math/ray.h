// A half-line from an origin along a direction (normalised on construction).
#pragma once

#include "platform/math/vector3.h"

namespace sw {

struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};

  Ray() = default;
  Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
  [[nodiscard]] Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace sw
