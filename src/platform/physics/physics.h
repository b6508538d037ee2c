// Scene queries and the room's registration.
#pragma once

#include <cstdint>
#include <limits>

#include "platform/physics/physics_world.h"

namespace sw {

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // Every layer except "IgnoreRaycast".
  [[nodiscard]] static std::uint32_t DefaultRaycastLayers();

  // The nearest collider along the ray (triggers included); colliders that contain the origin
  // are not hit. False, with `hit` untouched, when nothing is hit.
  [[nodiscard]] static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                                    float maxDistance = kInfinity,
                                    std::uint32_t layerMask = DefaultRaycastLayers());
};

// Registers PhysicsBody, BoxCollider and CapsuleCollider for scene data.
void RegisterPhysicsTypes();

}  // namespace sw
