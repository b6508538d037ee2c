/*
 * Passes a collider's life-cycle calls and changed settings on to the physics world, taking a
 * nonzero `synced_.id` as the sign that the world holds it, and answers a collision's questions
 * through the other collider.
 */
#include "platform/physics/collider.h"

#include "platform/engine/game_object.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_world.h"

namespace sw {

void Collider::isTrigger(bool value) {
  if (value == isTrigger_) return;
  isTrigger_ = value;
  if (synced_.id != 0) PhysicsWorld::Get().TriggerChanged(*this);
}

void Collider::center(Vector3 value) {
  center_ = value;
  GeometryChanged();
}

void Collider::GeometryChanged() {
  if (synced_.id != 0) PhysicsWorld::Get().GeometryChanged(*this);
}

PhysicsBody* Collider::attachedBody() const {
  return synced_.body;
}

void Collider::OnCreate() {
  PhysicsWorld::Get().Expect(1);
}

void Collider::OnEnabled() {
  PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisabled() {
  // Disabling only switches the collider off in the world; taking it out waits for OnDestroyed.
  if (PhysicsWorld* world = PhysicsWorld::Find(); world && synced_.id != 0) {
    world->SetEnabled(*this, false);
  }
}

void Collider::OnDestroyed() {
  PhysicsWorld* world = PhysicsWorld::Find();
  if (world == nullptr) return;
  if (synced_.id != 0) world->Remove(*this);
  // Gives back the one announced in OnCreate, also for a collider that was never enabled and has
  // no id.
  world->Expect(-1);
}

Collision::Collision(Collider& other, std::span<const ContactPoint> contacts,
                     Vector3 relativeVelocity)
    : other_(&other), contacts_(contacts), relativeVelocity_(relativeVelocity) {}

GameObject& Collision::gameObject() const {
  return other_->gameObject();
}

PhysicsBody* Collision::body() const {
  return other_->attachedBody();
}

}  // namespace sw
