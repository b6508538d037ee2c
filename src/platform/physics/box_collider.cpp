/*
 * Reports box edits through GeometryChanged and scales the local box into the world-sized shape
 * the simulation takes.
 */
#include "platform/physics/box_collider.h"

#include <cmath>

namespace sw {

void BoxCollider::size(Vector3 value) {
  size_ = value;
  GeometryChanged();
}

ShapeDesc BoxCollider::Shape(Vector3 scale) const {
  // Edge lengths must not turn negative under a mirroring scale; the centre keeps the sign and
  // moves across.
  Vector3 s{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
  return ShapeDesc::Box(Vector3::Scale(scale, center_), Vector3::Scale(s, size_));
}

}  // namespace sw
