/*
 * Keeps a body's settings in its own fields and, while the body is in the world, passes each
 * change on to the simulation under `synced_.id`. Velocities and centre of mass are then read from
 * the simulation, otherwise from the fields. OnDisabled saves the velocities before the body
 * leaves, and ApplySettings hands the fields over after it has entered.
 */
#include "platform/physics/physics_body.h"

#include <fmt/format.h>
#include <cmath>
#include <stdexcept>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/physics/physics_world.h"

namespace sw {
Vector3 PhysicsBody::velocity() const {
  return inWorld() ? synced_.world->simulation().Velocity(synced_.id) : velocity_;
}

void PhysicsBody::velocity(Vector3 value) {
  velocity_ = value;
  if (inWorld()) synced_.world->simulation().SetVelocity(synced_.id, value);
}

Vector3 PhysicsBody::angularVelocity() const {
  return inWorld() ? synced_.world->simulation().AngularVelocity(synced_.id) : angularVelocity_;
}

void PhysicsBody::angularVelocity(Vector3 value) {
  angularVelocity_ = value;
  if (inWorld()) synced_.world->simulation().SetAngularVelocity(synced_.id, value);
}

void PhysicsBody::useGravity(bool value) {
  useGravity_ = value;
  if (inWorld()) synced_.world->simulation().SetGravityEnabled(synced_.id, value);
}

Freeze PhysicsBody::constraints() const {
  // One bit per frozen axis: X and Z frozen give 1 | 4 = 5.
  int f = (freezeX_ ? int(Freeze::RotationX) : 0) | (freezeY_ ? int(Freeze::RotationY) : 0) |
          (freezeZ_ ? int(Freeze::RotationZ) : 0);
  return Freeze(f);
}

void PhysicsBody::constraints(Freeze value) {
  freezeX_ = Has(value, Freeze::RotationX);
  freezeY_ = Has(value, Freeze::RotationY);
  freezeZ_ = Has(value, Freeze::RotationZ);
  if (inWorld())
    synced_.world->simulation().SetRotationLock(synced_.id, {freezeX_, freezeY_, freezeZ_});
}

void PhysicsBody::mass(float value) {
  // Written as a negation so that NaN, which fails every comparison, is refused along with zero
  // and negative values.
  if (!(value > 0) || !std::isfinite(value)) {
    Debug::LogError(fmt::format("object '{}': PhysicsBody: mass {:f} must be positive; kept {:f}",
                                gameObject().name(), value, mass_));
    return;
  }
  mass_ = value;
  if (inWorld()) synced_.world->simulation().SetMass(synced_.id, value);
}

Vector3 PhysicsBody::centerOfMass() const {
  return inWorld() ? synced_.world->simulation().CenterOfMass(synced_.id) : centerOfMass_;
}

void PhysicsBody::centerOfMass(Vector3 local) {
  centerOfMass_ = local;
  // Tells a centre set to zero from one never set, which ApplySettings leaves to the simulation.
  centerOfMassSet_ = true;
  if (inWorld()) synced_.world->simulation().SetCenterOfMass(synced_.id, local);
}

void PhysicsBody::AddTorque(Vector3 torque) {
  if (inWorld()) {
    synced_.world->simulation().AddTorque(synced_.id, torque);
  } else {
    // Torques given outside the world add up: (0, 1, 0) twice is handed over as (0, 2, 0).
    torque_ += torque;
  }
}

std::size_t PhysicsBody::StaticContactNormals(std::span<Vector3> out) const {
  return inWorld() ? synced_.world->simulation().StaticContactNormals(synced_.id, out) : 0;
}

Vector3 PhysicsBody::position() const {
  return transform().position();
}
void PhysicsBody::position(Vector3 value) {
  transform().position(value);
}
Quaternion PhysicsBody::rotation() const {
  return transform().rotation();
}
void PhysicsBody::rotation(Quaternion value) {
  transform().rotation(value);
}

void PhysicsBody::OnEnabled() {
  PhysicsWorld::Get().Add(*this);
}

void PhysicsBody::OnDisabled() {
  if (PhysicsWorld* world = PhysicsWorld::Find(); world && inWorld()) {
    // Read before Remove, since the field holds the last value set, not what the simulation has
    // made of it.
    velocity_ = velocity();
    angularVelocity_ = angularVelocity();
    world->Remove(*this);
  }
}

void PhysicsBody::ApplySettings() {
  Simulation& sim = synced_.world->simulation();
  BodyId id = synced_.id;
  float wanted = mass_;
  // Scene data writes `mass_` without the setter's check. Starting from 1, a loaded -2 is logged
  // and refused, leaving field and simulation both at 1.
  mass_ = 1;  // what the simulation starts with
  mass(wanted);
  sim.SetGravityEnabled(id, useGravity_);
  sim.SetRotationLock(id, {freezeX_, freezeY_, freezeZ_});
  if (centerOfMassSet_) sim.SetCenterOfMass(id, centerOfMass_);
  sim.SetVelocity(id, velocity_);
  sim.SetAngularVelocity(id, angularVelocity_);
  sim.AddTorque(id, torque_);
  // Cleared once handed over, or the next entry into the world would apply the same torque again.
  torque_ = {};
}

}  // namespace sw
