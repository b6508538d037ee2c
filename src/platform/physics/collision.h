// What a component learns about a solid contact of its object: the other side and how they met.
#pragma once

#include <span>

#include "platform/math/vector3.h"
#include "platform/physics/pair_events.h"

namespace sw {

class Collider;
class GameObject;
class PhysicsBody;

class Collision {
 public:
  // `contacts` must outlive the collision (it lives while its handlers run).
  Collision(Collider& other, std::span<const ContactPoint> contacts, Vector3 relativeVelocity);

  // The collider that was touched, its object and the body it belongs to (nullptr: static).
  [[nodiscard]] Collider& collider() const { return *other_; }
  [[nodiscard]] GameObject& gameObject() const;
  [[nodiscard]] PhysicsBody* body() const;

  // Where the shapes touched; each normal points from the other collider towards this side.
  // Empty when the contact ends.
  [[nodiscard]] std::span<const ContactPoint> contacts() const { return contacts_; }
  // The other side's velocity as seen from this side, as they moved when they met.
  [[nodiscard]] Vector3 relativeVelocity() const { return relativeVelocity_; }

 private:
  Collider* other_;
  std::span<const ContactPoint> contacts_;
  Vector3 relativeVelocity_;
};

}  // namespace sw
