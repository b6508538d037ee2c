// Bodies and colliders: the records behind our ids and how they enter the Bullet world.
#include "platform/physics/simulation.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <fmt/format.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/physics/bullet_scene.h"

namespace sw {
namespace bullet {
namespace {

// Defaults of the game's bodies: no linear drag, a little angular drag, moderate friction.
constexpr float kAngularDamping = 0.05f;
constexpr float kFriction = 0.6f;

// Solid colliders of one body share one Bullet object; their own layers still decide, per
// child shape, what they meet.
bool ChildShapesMeet(const btCollisionShape* s0, const btCollisionShape* s1) {
  auto* a = static_cast<const ColliderRecord*>(s0->getUserPointer());
  auto* b = static_cast<const ColliderRecord*>(s1->getUserPointer());
  // A shape that carries no collider record has no layer to ask about, so its pair is let through.
  if (a == nullptr || b == nullptr) return true;
  return a->scene->matrix.Collides(a->desc.layer, b->desc.layer);
}

}  // namespace

Scene::Scene(Vector3 gravity) {
  world.setGravity(ToBt(gravity));
  world.getPairCache()->setOverlapFilterCallback(&filter);
  // Only moving objects need their bounds refreshed each step; static ones are refreshed when
  // they are moved, which keeps thousands of static triggers cheap.
  world.setForceUpdateAllAabbs(false);
  // The ray test's stack, grown at a world's first ray test otherwise (in play: the finish).
  broadphase.m_rayTestStacks[0].reserve(4 * btDbvt::DOUBLE_STACKSIZE);
  // These callbacks are Bullet globals shared by all worlds. Each scene sets the same function,
  // which finds the right matrix through the collider's record, so several scenes can live side by
  // side.
  gCompoundChildShapePairCallback = &ChildShapesMeet;
  gCompoundCompoundChildShapePairCallback = &ChildShapesMeet;
}

Scene::~Scene() {
  for (auto& [id, c] : colliders) {
    Unplace(*c);
    ReserveCollider(-1);
  }
  for (auto& [id, b] : bodies) {
    world.removeRigidBody(b->rigid.get());
    ReleaseBody(*b);
  }
  // Must follow the loop above: ReleaseBody turns a body that was taken from the spares back into
  // a spare, and this gives those blocks back too.
  ReleaseSpareBodies();
  world.getPairCache()->setOverlapFilterCallback(nullptr);
}

ColliderRecord& Scene::collider(ColliderId id) const {
  auto it = colliders.find(id);
  if (it == colliders.end()) throw std::out_of_range("unknown collider " + std::to_string(id));
  return *it->second;
}

// The methods below that take a body id look it up here, so a removed body's id throws
// std::out_of_range.
BodyRecord& Scene::body(BodyId id) const {
  auto it = bodies.find(id);
  if (it == bodies.end()) throw std::out_of_range("unknown body " + std::to_string(id));
  return *it->second;
}

btTransform Scene::FrameOf(const ColliderRecord& c) const {
  // With a body, desc.pose is local to it: an unrotated body at (0, 2, 0) with a collider at (1,
  // 0, 0) gives (1, 2, 0).
  return c.body ? c.body->Frame() * ToBt(c.desc.pose) : ToBt(c.desc.pose);
}

void Scene::Unplace(ColliderRecord& c) {
  if (!c.inWorld) return;
  world.removeCollisionObject(c.object.get());
  c.inWorld = false;
}

// The object leaves the world before its flags change, because Bullet chooses its broad-phase
// group and filter when it is added. A shape is made only when c.shape is null, so a changed
// description takes effect only after that pointer is reset. Colliders that do not stand alone get
// just their shape here; RebuildBody puts them into the compound.
void Scene::Refresh(ColliderRecord& c) {
  Unplace(c);
  if (!c.shape) {
    c.shape = MakeShape(c.desc.shape);
    c.shape->setUserPointer(&c);
  }
  if (c.enabled && c.standsAlone()) {
    if (!c.object) c.object = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c.object;
    o.setCollisionShape(c.shape.get());
    o.setUserIndex(kColliderTag);
    o.setUserPointer(&c);
    o.setFriction(kFriction);
    // With this flag Bullet still finds a trigger's overlaps but does not push anything apart.
    int flags = c.desc.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    if (c.body) {
      // A trigger riding on a body: moved by us every step, never asleep.
      o.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
      o.forceActivationState(DISABLE_DEACTIVATION);
    } else {
      // Static: asleep, so the world skips it unless something moves near it.
      o.setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
      o.forceActivationState(ISLAND_SLEEPING);
    }
    o.setWorldTransform(ShapeTransform(c));
    world.addCollisionObject(&o);
    c.inWorld = true;
  }
}

void Scene::RebuildBody(BodyRecord& b) {
  // Taken before the centre of mass can change, so the object's frame stays put while the rigid
  // body's origin moves to the new centre.
  btTransform frame = b.Frame();
  world.removeRigidBody(b.rigid.get());
  btCompoundShape& compound = *b.compound;
  while (compound.getNumChildShapes() > 0)
    compound.removeChildShapeByIndex(0);

  b.layerBits = b.layerMask = 0;
  Vector3 weighted;
  float volume = 0;
  for (ColliderRecord* c : b.colliders) {
    if (!c->shapesBody()) continue;
    // The body carries the union of its colliders' layers and masks, so it may be paired with
    // something that only one of them meets; ChildShapesMeet then decides child by child.
    b.layerBits |= LayerMatrix::Bit(c->desc.layer);
    b.layerMask |= matrix.Mask(c->desc.layer);
    float v = ShapeVolume(c->desc.shape);
    weighted += c->desc.pose.TransformPoint(c->desc.shape.center) * v;
    volume += v;
  }
  // The default centre is the average of the shape centres weighted by volume: volumes 1 and 3 at
  // x = 0 and x = 4 give 12 / 4 = 3. With no volume at all, as for flat boxes, the body's origin
  // is used and no division by zero happens.
  if (!b.centerOfMassSet) b.centerOfMass = volume > 0 ? weighted / volume : Vector3::zero();
  for (ColliderRecord* c : b.colliders) {
    if (!c->shapesBody()) continue;
    // Bullet takes a rigid body's origin as its centre of mass, so each child is shifted back by
    // that centre.
    btTransform local = Shift(-b.centerOfMass) * ToBt(c->desc.pose) * Shift(c->desc.shape.center);
    compound.addChildShape(local, c->shape.get());
  }

  // A solid cube of side 1 has inertia m * (1 + 1) / 12 = m / 6 about each axis, so a mass of 3
  // gives 0.5.
  btVector3 inertia(b.mass, b.mass, b.mass);
  inertia /= 6;  // a unit cube's, for a body with no solid collider
  if (compound.getNumChildShapes() > 0) compound.calculateLocalInertia(b.mass, inertia);
  b.rigid->setMassProps(b.mass, inertia);
  b.rigid->updateInertiaTensor();
  btTransform comPose = frame * Shift(b.centerOfMass);
  b.rigid->setWorldTransform(comPose);
  b.rigid->setInterpolationWorldTransform(comPose);
  world.addRigidBody(b.rigid.get());
  // Has to come after addRigidBody, which can give the body the world's gravity.
  if (!b.gravity) b.rigid->setGravity(btVector3(0, 0, 0));
  ReserveBody(b);
}

void Scene::SyncBodyTriggers() {
  for (auto& [id, b] : bodies) {
    for (ColliderRecord* c : b->colliders) {
      // Only Refresh sets inWorld, for colliders with an object of their own; solid ones move with
      // the compound and are passed over.
      if (!c->inWorld) continue;
      c->object->setWorldTransform(ShapeTransform(*c));
      world.updateSingleAabb(c->object.get());
    }
  }
}

}  // namespace bullet

using bullet::BodyRecord;
using bullet::ColliderRecord;
using bullet::FromBt;
using bullet::ToBt;

Simulation::Simulation(Vector3 gravity) : impl_(std::make_unique<Impl>(gravity)) {}
Simulation::~Simulation() = default;

// The matrix is replaced first because RebuildBody reads its masks. Colliders are refreshed before
// bodies, as the compounds need their shapes to exist.
void Simulation::SetLayerMatrix(const LayerMatrix& matrix) {
  impl_->matrix = matrix;
  for (auto& [id, c] : impl_->colliders)
    impl_->Refresh(*c);
  for (auto& [id, b] : impl_->bodies)
    impl_->RebuildBody(*b);
}

BodyId Simulation::AddBody(const Pose& pose) {
  auto b = std::make_unique<BodyRecord>();
  b->id = impl_->nextBody++;
  b->compound = std::make_unique<btCompoundShape>();
  btRigidBody::btRigidBodyConstructionInfo info(b->mass, nullptr, b->compound.get());
  info.m_angularDamping = bullet::kAngularDamping;
  info.m_friction = bullet::kFriction;
  info.m_startWorldTransform = ToBt(pose);
  b->rigid = std::make_unique<btRigidBody>(info);
  b->rigid->setUserIndex(bullet::kBodyTag);
  // The record lives on the heap, so this pointer stays good when the unique_ptr is moved into the
  // map below.
  b->rigid->setUserPointer(b.get());
  b->rigid->setActivationState(DISABLE_DEACTIVATION);
  impl_->RebuildBody(*b);
  BodyId id = b->id;
  impl_->bodies.emplace(id, std::move(b));
  return id;
}

void Simulation::RemoveBody(BodyId id) {
  BodyRecord& b = impl_->body(id);
  btTransform frame = b.Frame();
  impl_->world.removeRigidBody(b.rigid.get());
  impl_->ReleaseBody(b);
  // The list is moved out before erase destroys the record. Each collider's pose then turns from
  // body space into world space: one at (1, 0, 0) on an unrotated body at (0, 5, 0) stays at (1,
  // 5, 0).
  recycled::Vector<ColliderRecord*> orphans = std::move(b.colliders);
  impl_->bodies.erase(id);
  for (ColliderRecord* c : orphans) {
    c->desc.pose = bullet::FromBt(frame * ToBt(c->desc.pose));
    c->desc.body = kNoBody;
    c->body = nullptr;
    impl_->Refresh(*c);
  }
}

void Simulation::ReserveBodies(int count) {
  impl_->ReserveSpareBodies(count);
}

Pose Simulation::BodyPose(BodyId id) const {
  return FromBt(impl_->body(id).Frame());
}

// Changes the place only; linear and angular velocity carry on as they were.
void Simulation::SetBodyPose(BodyId id, const Pose& pose) {
  BodyRecord& b = impl_->body(id);
  btTransform comPose = ToBt(pose) * bullet::Shift(b.centerOfMass);
  b.rigid->setWorldTransform(comPose);
  b.rigid->setInterpolationWorldTransform(comPose);
}

Vector3 Simulation::Velocity(BodyId id) const {
  return FromBt(impl_->body(id).rigid->getLinearVelocity());
}

void Simulation::SetVelocity(BodyId id, Vector3 v) {
  impl_->body(id).rigid->setLinearVelocity(ToBt(v));
}

Vector3 Simulation::AngularVelocity(BodyId id) const {
  return FromBt(impl_->body(id).rigid->getAngularVelocity());
}

void Simulation::SetAngularVelocity(BodyId id, Vector3 w) {
  BodyRecord& b = impl_->body(id);
  // The factor is 0 on locked axes: with x and z locked, (1, 2, 3) is stored as (0, 2, 0).
  b.rigid->setAngularVelocity(ToBt(w) * b.rigid->getAngularFactor());
}

void Simulation::SetGravityEnabled(BodyId id, bool enabled) {
  BodyRecord& b = impl_->body(id);
  // Remembered for RebuildBody, which adds the body to the world again. The flag stops Bullet from
  // handing it the world's gravity, and setGravity makes the change count at once.
  b.gravity = enabled;
  int flags = b.rigid->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
  b.rigid->setFlags(enabled ? flags : flags | BT_DISABLE_WORLD_GRAVITY);
  b.rigid->setGravity(enabled ? impl_->world.getGravity() : btVector3(0, 0, 0));
}

void Simulation::SetRotationLock(BodyId id, RotationLock lock) {
  BodyRecord& b = impl_->body(id);
  btVector3 factor(lock.x ? 0 : 1, lock.y ? 0 : 1, lock.z ? 0 : 1);
  b.rigid->setAngularFactor(factor);
  // The factor does not touch spin the body already has, so that is removed here on the locked
  // axes.
  b.rigid->setAngularVelocity(b.rigid->getAngularVelocity() * factor);
}

void Simulation::SetMass(BodyId id, float mass) {
  // Written as a negation so that NaN, which fails every comparison, is refused too. Zero must not
  // pass, since Bullet treats a body of no mass as static.
  if (!(mass > 0) || !std::isfinite(mass)) {
    throw std::invalid_argument(fmt::format("body mass {:f} must be positive", mass));
  }
  BodyRecord& b = impl_->body(id);
  b.mass = mass;
  impl_->RebuildBody(b);
}

Vector3 Simulation::CenterOfMass(BodyId id) const {
  return impl_->body(id).centerOfMass;
}

void Simulation::SetCenterOfMass(BodyId id, Vector3 local) {
  BodyRecord& b = impl_->body(id);
  btTransform frame = b.Frame();
  b.centerOfMass = local;
  b.centerOfMassSet = true;
  // RebuildBody begins by asking for Frame(), which now reckons with the new centre. For a body at
  // the origin whose centre goes from zero to (0, 1, 0), the transform must already be at (0, 1,
  // 0), or the frame would come out at (0, -1, 0) and the object would jump.
  b.rigid->setWorldTransform(frame * bullet::Shift(local));
  impl_->RebuildBody(b);
}

void Simulation::AddTorque(BodyId id, Vector3 torque) {
  // Bullet scales the torque by the angular factor as it adds it up, so locked axes take none.
  impl_->body(id).rigid->applyTorque(ToBt(torque));
}

void Simulation::Step(float dt) {
  impl_->Step(dt);
}

const std::vector<PairEvent>& Simulation::events() const {
  return impl_->events;
}

void Simulation::ForgetPair(const PairKey& key) {
  impl_->tracker.Forget(key);
}

std::size_t Simulation::colliderCount() const {
  return impl_->colliders.size();
}

std::size_t Simulation::touchingPairCount() const {
  return impl_->tracker.active().size();
}

}  // namespace sw
