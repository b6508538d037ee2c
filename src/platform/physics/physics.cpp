/*
 * Finds the current engine's physics world for ray queries and names the three physics component
 * types for reflection.
 */
#include "platform/physics/physics.h"

#include "platform/engine/codecs.h"
#include "platform/engine/project.h"
#include "platform/engine/reflection.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_body.h"

namespace sw {

std::uint32_t Physics::DefaultRaycastLayers() {
  int ignored = Layers::NameToLayer("IgnoreRaycast");
  // A negative index means the project has no such layer, so no bit is cleared and the mask covers
  // every layer.
  return ignored < 0 ? ~std::uint32_t{0} : ~LayerMatrix::Bit(ignored);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask) {
  PhysicsWorld* world = PhysicsWorld::Find();
  // Looking for the world with Find keeps a query from installing one.
  if (world == nullptr) return false;
  auto found = world->Raycast(origin, direction, maxDistance, layerMask, true);
  if (!found || found->collider == nullptr) return false;
  hit = *found;
  return true;
}

void RegisterPhysicsTypes() {
  RegisterComponent<PhysicsBody>("PhysicsBody");
  RegisterComponent<BoxCollider>("BoxCollider");
  RegisterComponent<CapsuleCollider>("CapsuleCollider");
}

}  // namespace sw
