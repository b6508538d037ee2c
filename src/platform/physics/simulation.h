// The rigid-body simulation on Bullet, free of scene objects: bodies, box and capsule colliders
// (solid or trigger), layer filtering, pair events and ray casts. PhysicsWorld maps the
// components onto it. No Bullet type shows here, so only this room compiles against Bullet.
//
// Rules:
// - A collider without a body is static; moving it (SetColliderPose) teleports it.
// - A collider on a body moves with it; solid ones shape the body, triggers never push.
// - Two colliders meet only when at least one has a body, they are not on the same body and
//   their layers collide. A pair is a trigger pair when either is a trigger.
// - A body's contacts with static colliders can be read after each step (StaticContactNormals),
//   for a body whose velocity is set each step to slide along walls instead of pushing into them.
// - Step() reports, once per change, trigger pairs that start or stop overlapping and solid pairs
//   that start or stop touching. Disabling a collider, or a layer change that parts a pair, ends
//   its pairs at the next step; removing a collider drops its pairs without events.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/physics/layer_matrix.h"
#include "platform/physics/pair_events.h"
#include "platform/physics/shape.h"

namespace sw {

using BodyId = std::uint32_t;
constexpr BodyId kNoBody = 0;

struct ColliderDesc {
  ShapeDesc shape;
  bool trigger = false;
  int layer = 0;
  BodyId body = kNoBody;
  Pose pose;  // the world pose without a body, else the pose in the body's frame
};

struct RotationLock {
  bool x = false, y = false, z = false;
  bool operator==(const RotationLock&) const = default;
};

struct RayHit {
  ColliderId collider = 0;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
};

class Simulation {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  explicit Simulation(Vector3 gravity = {0, -9.81f, 0});
  ~Simulation();
  Simulation(const Simulation&) = delete;
  Simulation& operator=(const Simulation&) = delete;

  void SetLayerMatrix(const LayerMatrix& matrix);

  // Bodies. A body's pose is the pose of its own frame (not of its centre of mass).
  BodyId AddBody(const Pose& pose);
  void RemoveBody(BodyId body);  // its colliders stay, static where they are
  // Sets aside what `count` bodies of one collider each, made in play, may hold (Bullet's blocks,
  // room in the pair lists), so that many at once allocate nothing. Not cumulative: the most.
  void ReserveBodies(int count);
  [[nodiscard]] Pose BodyPose(BodyId body) const;
  void SetBodyPose(BodyId body, const Pose& pose);  // teleports, keeps the velocity
  [[nodiscard]] Vector3 Velocity(BodyId body) const;
  void SetVelocity(BodyId body, Vector3 velocity);
  [[nodiscard]] Vector3 AngularVelocity(BodyId body) const;  // radians per second
  void SetAngularVelocity(BodyId body, Vector3 velocity);
  void SetGravityEnabled(BodyId body, bool enabled);
  void SetRotationLock(BodyId body, RotationLock lock);
  void SetMass(BodyId body, float mass);
  // In the body's frame; follows the solid colliders' centroid until set.
  [[nodiscard]] Vector3 CenterOfMass(BodyId body) const;
  void SetCenterOfMass(BodyId body, Vector3 local);
  void AddTorque(BodyId body, Vector3 torque);  // acts during the next step

  // Colliders.
  ColliderId AddCollider(const ColliderDesc& desc);
  void ReserveColliders(std::size_t count);  // room in the records' map
  void RemoveCollider(ColliderId collider);
  [[nodiscard]] const ColliderDesc& Collider(ColliderId collider) const;
  void SetColliderEnabled(ColliderId collider, bool enabled);
  void SetColliderLayer(ColliderId collider, int layer);
  void SetColliderTrigger(ColliderId collider, bool trigger);
  void SetColliderShape(ColliderId collider, const ShapeDesc& shape);
  void SetColliderPose(ColliderId collider, const Pose& pose);
  void SetColliderBody(ColliderId collider, BodyId body, const Pose& pose);
  [[nodiscard]] Pose ColliderWorldPose(ColliderId collider) const;  // of the collider's frame

  // Advances by dt seconds; events() then holds what changed in this step.
  void Step(float dt);
  [[nodiscard]] const std::vector<PairEvent>& events() const;
  // The normals where the body touched static solid colliders in the last step, each pointing
  // from the collider towards the body: what a driven body must not push into. Writes at most
  // out.size() of them and returns how many it wrote.
  std::size_t StaticContactNormals(BodyId body, std::span<Vector3> out) const;
  // Treats a pair as never having met: no end for it, and a new begin if it still touches.
  void ForgetPair(const PairKey& key);

  // The nearest enabled collider along the ray whose layer is in `layerMask`; colliders that
  // contain the origin are not hit.
  std::optional<RayHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = kUnlimited,
                                std::uint32_t layerMask = ~std::uint32_t{0},
                                bool hitTriggers = true) const;

  [[nodiscard]] std::size_t colliderCount() const;
  [[nodiscard]] std::size_t touchingPairCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sw
