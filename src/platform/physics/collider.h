// Base of the box and capsule colliders. A collider on an object with a PhysicsBody, or below
// one, is part of that body; otherwise it is static and follows its transform when code moves
// it. Its trigger and contact events reach the components of its own object and, when it
// belongs to a body on another object, those of the body's object too.
#pragma once

#include <cstddef>

#include "platform/engine/component.h"
#include "platform/physics/pair_events.h"
#include "platform/physics/shape.h"
#include "platform/physics/transform_chain.h"

namespace sw {

class PhysicsBody;

class Collider : public Component {
 public:
  [[nodiscard]] bool isTrigger() const { return isTrigger_; }
  void isTrigger(bool value);
  [[nodiscard]] Vector3 center() const { return center_; }
  void center(Vector3 value);

  // The body this collider belongs to, or nullptr while it is static or not in the world.
  [[nodiscard]] PhysicsBody* attachedBody() const;

  void OnCreate() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;

 protected:
  // The shape in world units for an object of world scale `scale`.
  [[nodiscard]] virtual ShapeDesc Shape(Vector3 scale) const = 0;
  // Derived setters call this so the world picks up the new geometry.
  void GeometryChanged();

  template <class Info>
  static void DescribeCollider(Info& t) {
    t.Field("isTrigger", &Collider::isTrigger_);
    t.Field("center", &Collider::center_);
  }

  bool isTrigger_ = false;
  Vector3 center_;

 private:
  friend class PhysicsWorld;
  // What the world last gave the simulation, to send only what changed.
  struct Synced {
    ColliderId id = 0;  // 0: not in the world
    std::size_t slot = 0;
    bool enabled = false;
    PhysicsBody* body = nullptr;
    std::size_t chain = 0;  // identity of the transforms up to the body (or the root)
    Pose pose;
    Vector3 scale;
    int layer = 0;
    WorldLook seen{};  // the transform's world pose when last looked at
  };
  Synced synced_;
};

}  // namespace sw
