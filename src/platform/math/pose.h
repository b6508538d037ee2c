// A rigid pose: a position and a rotation, composed as parent * local.
#pragma once

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace sw {

struct Pose {
  Vector3 position;
  Quaternion rotation;

  [[nodiscard]] Vector3 TransformPoint(Vector3 p) const { return position + rotation * p; }
  [[nodiscard]] Pose operator*(const Pose& local) const {
    return {TransformPoint(local.position), (rotation * local.rotation).normalized()};
  }
  [[nodiscard]] Pose Inverse() const {
    Quaternion inv = Quaternion::Inverse(rotation);
    return {inv * -position, inv};
  }
  bool operator==(const Pose&) const = default;
};

}  // namespace sw
