// Poses of scene objects as the simulation wants them, read from the transforms' local values in
// one walk up the hierarchy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/engine/transform.h"
#include "platform/physics/shape.h"

namespace sw {

struct ChainPose {
  Pose pose;              // in the frame asked for
  Vector3 scale;          // world scale
  std::size_t chain = 0;  // identity of the transforms walked, to notice a new parent
  bool found = true;      // false when the frame asked for is not an ancestor (or self)
};

// What ChainOf finds: the chain and found of ChainPose.
struct ChainId {
  std::size_t chain = 0;
  bool found = true;
};

// A transform's kept world pose and scale. Reading it costs little unless the transform moved;
// while it reads the same, bit for bit, nothing on the transform or above it moved it, and the
// pose in a body's frame need not be worked out again.
struct WorldLook {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;

  static WorldLook Of(const Transform& t) { return {t.position(), t.rotation(), t.lossyScale()}; }
  [[nodiscard]] bool operator==(const WorldLook& o) const {
    return std::memcmp(this, &o, sizeof(WorldLook)) == 0;
  }
};
static_assert(sizeof(WorldLook) == 10 * sizeof(float), "compared as bytes: no padding");

// Remembers the last parent walked, so siblings (a platform's bricks) share one walk of it.
// Valid while no transform changes, that is within one push of all transforms.
struct ParentMemo {
  const Transform* parent = nullptr;
  const Transform* frame = nullptr;
  ChainPose pose;      // its chain and found always, its pose and scale when posed
  bool posed = false;  // false when only ChainOf walked it
};

// The pose of `t` in the frame of `frame` (itself or an ancestor), or in the world when `frame`
// is null. Within one body the result does not depend on where the body is, so a body that moves
// does not look like its colliders moved. Rotations are left as composed (Bullet normalises).
ChainPose PoseIn(const Transform& t, const Transform* frame, ParentMemo* memo = nullptr);

// Folds one more transform into the identity of a chain.
inline std::size_t MixChain(std::size_t chain, const Transform* t) {
  // 64-bit multiply then folded to size_t, which is 32 bits on the web.
  std::uint64_t mixed = (chain ^ reinterpret_cast<std::uintptr_t>(t)) * 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(mixed ^ (mixed >> 32));
}

// ChainOf's whole walk; notes the parent's chain in the memo.
ChainId WalkChain(const Transform& t, const Transform* frame, ParentMemo* memo);

// The chain and found of PoseIn(t, frame) alone: a walk of the transforms, no arithmetic. The
// usual case, a sibling of the transform looked at before, is answered here from the memo.
inline ChainId ChainOf(const Transform& t, const Transform* frame, ParentMemo* memo = nullptr) {
  const Transform* parent = t.parent();
  if (memo && parent && parent == memo->parent && frame == memo->frame && &t != frame) {
    return {MixChain(memo->pose.chain, &t), memo->pose.found};
  }
  return WalkChain(t, frame, memo);
}

}  // namespace sw
