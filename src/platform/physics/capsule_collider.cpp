/*
 * Reports capsule edits through GeometryChanged and scales the local capsule into world units,
 * treating its long axis and its radius separately.
 */
#include "platform/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

namespace sw {

void CapsuleCollider::radius(float value) {
  radius_ = value;
  GeometryChanged();
}

void CapsuleCollider::height(float value) {
  height_ = value;
  GeometryChanged();
}

void CapsuleCollider::direction(int value) {
  direction_ = value;
  GeometryChanged();
}

ShapeDesc CapsuleCollider::Shape(Vector3 scale) const {
  // An unknown direction reaches the simulation as it is, which reports it.
  int axis = direction_ >= 0 && direction_ <= 2 ? direction_ : 1;
  // With direction 1 and scale (2, 3, -4), the radius is multiplied by 4 and the height by 3.
  float across = 0;
  for (int i = 0; i < 3; ++i) {
    if (i != axis) across = std::max(across, std::fabs(scale[i]));
  }
  return ShapeDesc::Capsule(Vector3::Scale(scale, center_), radius_ * across,
                            height_ * std::fabs(scale[axis]), direction_);
}

}  // namespace sw
