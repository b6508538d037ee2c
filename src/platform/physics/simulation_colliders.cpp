// The collider side of Simulation: adding, changing and removing colliders.
#include <memory>
#include <stdexcept>

#include "platform/physics/bullet_scene.h"
#include "platform/physics/simulation.h"

namespace sw {

using bullet::BodyRecord;
using bullet::ColliderRecord;
using bullet::FromBt;

namespace {

// A shape a collider cannot take is the caller's fault: PhysicsWorld checks content first.
void CheckedShape(const ShapeDesc& shape) {
  if (Expected<> usable = CheckShape(shape); !usable)
    throw std::invalid_argument(usable.error().message);
}

}  // namespace

ColliderId Simulation::AddCollider(const ColliderDesc& desc) {
  LayerMatrix::Checked(desc.layer);
  CheckedShape(desc.shape);
  BodyRecord* body = desc.body == kNoBody ? nullptr : &impl_->body(desc.body);
  auto c = std::make_unique<ColliderRecord>();
  c->id = impl_->nextCollider++;
  c->desc = desc;
  c->scene = impl_.get();
  c->body = body;
  ColliderRecord& record = *c;
  impl_->colliders.emplace(c->id, std::move(c));
  if (body) body->colliders.push_back(&record);
  impl_->ReserveCollider(1);
  impl_->Refresh(record);
  if (body) impl_->RebuildBody(*body);
  return record.id;
}

void Simulation::ReserveColliders(std::size_t count) {
  impl_->colliders.reserve(count);
}

void Simulation::RemoveCollider(ColliderId id) {
  ColliderRecord& c = impl_->collider(id);
  impl_->Unplace(c);
  impl_->ReserveCollider(-1);
  impl_->tracker.Forget(id);
  if (BodyRecord* body = c.body) {
    std::erase(body->colliders, &c);
    impl_->RebuildBody(*body);
  }
  impl_->colliders.erase(id);
}

const ColliderDesc& Simulation::Collider(ColliderId id) const {
  return impl_->collider(id).desc;
}

namespace {

// Applies one change to a collider and puts it back into Bullet.
template <class Change>
void Rebuild(bullet::Scene& scene, ColliderId id, Change change) {
  ColliderRecord& c = scene.collider(id);
  BodyRecord* before = c.body;
  change(c);
  scene.Refresh(c);
  if (before && before != c.body) scene.RebuildBody(*before);
  if (c.body) scene.RebuildBody(*c.body);
}

}  // namespace

void Simulation::SetColliderEnabled(ColliderId id, bool enabled) {
  if (impl_->collider(id).enabled == enabled) return;
  Rebuild(*impl_, id, [&](ColliderRecord& c) { c.enabled = enabled; });
}

void Simulation::SetColliderLayer(ColliderId id, int layer) {
  LayerMatrix::Checked(layer);
  if (impl_->collider(id).desc.layer == layer) return;
  Rebuild(*impl_, id, [&](ColliderRecord& c) { c.desc.layer = layer; });
}

void Simulation::SetColliderTrigger(ColliderId id, bool trigger) {
  if (impl_->collider(id).desc.trigger == trigger) return;
  Rebuild(*impl_, id, [&](ColliderRecord& c) { c.desc.trigger = trigger; });
}

void Simulation::SetColliderShape(ColliderId id, const ShapeDesc& shape) {
  CheckedShape(shape);
  if (impl_->collider(id).desc.shape == shape) return;
  std::unique_ptr<btConvexShape> old;  // Bullet may still point at it until the rebuild ends
  // The collider still leaves and re-enters the world, so its contacts are found afresh on the
  // new shape, in the order they always were; a shape of the same kind is remade in place.
  Rebuild(*impl_, id, [&](ColliderRecord& c) {
    if (!c.shape || !bullet::Reshape(*c.shape, c.desc.shape, shape)) old = std::move(c.shape);
    c.desc.shape = shape;
  });
}

void Simulation::SetColliderPose(ColliderId id, const Pose& pose) {
  ColliderRecord& c = impl_->collider(id);
  c.desc.pose = pose;
  if (c.shapesBody()) {
    impl_->RebuildBody(*c.body);
  } else if (c.inWorld) {
    c.object->setWorldTransform(impl_->ShapeTransform(c));
    impl_->world.updateSingleAabb(c.object.get());
  }
}

void Simulation::SetColliderBody(ColliderId id, BodyId bodyId, const Pose& pose) {
  BodyRecord* body = bodyId == kNoBody ? nullptr : &impl_->body(bodyId);
  Rebuild(*impl_, id, [&](ColliderRecord& c) {
    if (c.body) std::erase(c.body->colliders, &c);
    c.body = body;
    c.desc.body = bodyId;
    c.desc.pose = pose;
    if (body) body->colliders.push_back(&c);
  });
}

Pose Simulation::ColliderWorldPose(ColliderId id) const {
  return FromBt(impl_->FrameOf(impl_->collider(id)));
}

}  // namespace sw
