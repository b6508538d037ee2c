// The physics System: keeps the simulation in step with the scene. Each physics step it pushes
// transforms that code or tweens moved (it watches its colliders' transforms, so it looks only at
// those that changed), simulates, writes body poses back to their objects, then delivers trigger
// and contact events to the components, in pair order.
//
// Delivery rules: a side receives only while its collider is enabled and its object active
// (an exit or contact end still reaches the other side when a collider was switched off); a
// begin whose collider was switched off by an earlier handler of the same step is dropped, as
// if the pair had never met. A destroyed collider's pairs end without events.
#pragma once

#include <optional>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/recycled_memory.h"
#include "platform/physics/simulation.h"
#include "platform/physics/transform_chain.h"

namespace sw {

class Collider;
class PhysicsBody;

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
};

class PhysicsWorld final : public System {
 public:
  // The layer matrix comes from the engine's project settings.
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world of the current engine, installed on first use.
  static PhysicsWorld& Get();
  // The world of the current engine, or nullptr when none is installed.
  [[nodiscard]] static PhysicsWorld* Find();

  [[nodiscard]] int order() const override { return SystemOrder::Physics; }
  void PhysicsStep(float dt) override;

  std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                    std::uint32_t layerMask, bool hitTriggers);

  [[nodiscard]] Simulation& simulation() { return simulation_; }
  [[nodiscard]] std::size_t colliderCount() const { return colliders_.size(); }

  // Called by the components.
  // A collider was made (+1) or destroyed (-1): the world's lists keep room for all there are,
  // so one switched on for the first time in play (a platform's bricks) allocates nothing.
  void Expect(int colliders);
  void Add(Collider& c);
  void SetEnabled(Collider& c, bool enabled);
  void Remove(Collider& c);
  void GeometryChanged(Collider& c);
  void TriggerChanged(Collider& c);
  void Add(PhysicsBody& b);
  void Remove(PhysicsBody& b);
  // Room for `count` bodies of one collider each to come in play at once (Simulation).
  void ReserveBodies(int count);

 private:
  void PushTransforms();
  void PushBody(PhysicsBody& b);
  void PushCollider(Collider& c, ParentMemo* memo = nullptr);
  void ReadBackBodies();
  void DeliverEvents();
  void Deliver(const PairEvent& e, Collider& self, Collider& other, bool sideA);
  // Finds the body `c` belongs to and hands the simulation its frame and shape.
  void Attach(Collider& c);
  void Reattach(GameObject& subtree);
  [[nodiscard]] bool Receives(const Collider& c) const;
  [[nodiscard]] Collider* Find(ColliderId id) const;

  Simulation simulation_;
  std::vector<Collider*> colliders_;
  TransformWatch watch_;                                // the colliders' transforms
  std::vector<Collider*> changed_;                      // the push's, in the order of colliders_
  std::vector<Collider*> reattached_;                   // kept: bodies come and go in play
  recycled::UnorderedMap<ColliderId, Collider*> byId_;  // recycled: colliders come in play
  std::vector<PhysicsBody*> bodies_;
  std::size_t expected_ = 0;  // colliders made, in the world or not
  std::vector<PairEvent> delivering_;
  std::vector<ContactPoint> flipped_;
};

}  // namespace sw
