// Poses of scene objects as the simulation wants them, read from the transforms' local values in
// one walk up the hierarchy.
#pragma once

#include <cstddef>

#include "platform/engine/transform.h"
#include "platform/physics/shape.h"

namespace sw {

struct ChainPose {
  Pose pose;              // in the frame asked for
  Vector3 scale;          // world scale
  std::size_t chain = 0;  // identity of the transforms walked, to notice a new parent
  bool found = true;      // false when the frame asked for is not an ancestor (or self)
};

// Remembers the last parent walked, so siblings (a platform's bricks) share one walk of it.
// Valid while no transform changes, that is within one push of all transforms.
struct ParentMemo {
  const Transform* parent = nullptr;
  const Transform* frame = nullptr;
  ChainPose pose;
};

// The pose of `t` in the frame of `frame` (itself or an ancestor), or in the world when `frame`
// is null. Within one body the result does not depend on where the body is, so a body that moves
// does not look like its colliders moved. Rotations are left as composed (Bullet normalises).
ChainPose PoseIn(const Transform& t, const Transform* frame, ParentMemo* memo = nullptr);

}  // namespace sw
