// Filtering, stepping, the pairs seen touching after a step, and ray casts.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/bullet_scene.h"
#include "platform/physics/simulation.h"

namespace sw {
namespace bullet {

// Gives the filters one view of both kinds of object. A collider with its own Bullet object looks
// up its mask in the matrix at this moment, while a body's compound brings the bits and mask kept
// in its BodyRecord, so those must be refreshed when the matrix or a collider's layer changes. For
// a body `collider` is not assigned, and NearestHit uses that to tell the two apart.
Side Scene::SideOf(const btCollisionObject* object) const {
  Side s;
  if (object->getUserIndex() == kColliderTag) {
    auto* c = static_cast<const ColliderRecord*>(object->getUserPointer());
    s.collider = c;
    s.body = c->body;
    s.layerBits = LayerMatrix::Bit(c->desc.layer);
    s.layerMask = matrix.Mask(c->desc.layer);
  } else if (object->getUserIndex() == kBodyTag) {
    auto* b = static_cast<const BodyRecord*>(object->getUserPointer());
    s.body = b;
    s.layerBits = b->layerBits;
    s.layerMask = b->layerMask;
  }
  return s;
}

bool LayerFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  Side a = scene.SideOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
  Side b = scene.SideOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
  if (a.body == nullptr && b.body == nullptr) return false;  // static meets static: never
  if (a.body == b.body) return false;                        // parts of one body
  // Only a's mask is tested, so the matrix must be symmetric; otherwise the answer would depend on
  // the order in which Bullet passes the proxies.
  return (a.layerMask & b.layerBits) != 0;
}

// Turns a Bullet object and child index back into a collider. The index matters only for a body,
// whose compound's child shapes carry the record in their user pointer. An unknown tag or an index
// out of range gives nullptr, so callers must check.
ColliderRecord* Scene::Resolve(const btCollisionObject* object, int childIndex) {
  if (object->getUserIndex() == kColliderTag) {
    return static_cast<ColliderRecord*>(object->getUserPointer());
  }
  if (object->getUserIndex() != kBodyTag) return nullptr;
  auto* b = static_cast<BodyRecord*>(object->getUserPointer());
  if (childIndex < 0 || childIndex >= b->compound->getNumChildShapes()) return nullptr;
  return static_cast<ColliderRecord*>(b->compound->getChildShape(childIndex)->getUserPointer());
}

void Scene::GatherTouching() {
  touching.clear();
  for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      // Resolved per contact point, not per manifold: a body is one Bullet object, so points of
      // one manifold can belong to different colliders of it. A pair with four points gives four
      // samples with the same key.
      ColliderRecord* c0 = Resolve(m->getBody0(), p.m_index0);
      ColliderRecord* c1 = Resolve(m->getBody1(), p.m_index1);
      if (c0 == nullptr || c1 == nullptr || c0 == c1) continue;
      bool trigger = c0->desc.trigger || c1->desc.trigger;
      // Solid pairs count from Bullet's contact distance on, which keeps resting contacts
      // steady; triggers count only while the shapes really overlap.
      if (trigger && p.getDistance() > 0) continue;
      PairTracker::Sample s;
      s.key = PairKey::Of(c0->id, c1->id, trigger);
      Vector3 normal = FromBt(p.m_normalWorldOnB);  // from c1 towards c0
      // The key may order the two ids the other way round from Bullet, so the normal is flipped
      // where needed to point from key.b towards key.a. StaticSideOf and StaticContactNormals rely
      // on this.
      s.point.normal = s.key.a == c0->id ? normal : -normal;
      s.point.point = FromBt((p.m_positionWorldOnA + p.m_positionWorldOnB) * 0.5f);
      s.point.separation = p.getDistance();
      touching.push_back(s);
    }
  }
}

void Scene::Step(float dt) {
  events.clear();
  ReserveLists();
  SyncBodyTriggers();
  // The solver changes velocities, so the ones at impact must be saved first: a body that lands at
  // 5 m/s and is stopped by the floor would read 0 afterwards.
  for (auto& [id, b] : bodies)
    b->velocityBeforeStep = FromBt(b->rigid->getLinearVelocity());
  // One step of exactly dt: the engine owns the fixed-step accumulator.
  world.stepSimulation(dt, 0);
  SyncBodyTriggers();
  GatherTouching();
  tracker.Update(touching, events);
  for (PairEvent& e : events) {
    if (e.kind != PairEventKind::ContactBegin) continue;
    auto velocity = [&](ColliderId id) {
      const ColliderRecord& c = collider(id);
      return c.body ? c.body->velocityBeforeStep : Vector3::zero();
    };
    // The velocity of b as seen from a, from the bodies' linear velocities alone; a collider
    // without a body counts as at rest. With a static floor as a and a body falling at (0, -5, 0)
    // as b, this gives (0, -5, 0).
    e.relativeVelocity = velocity(e.b) - velocity(e.a);
  }
}

namespace {

// A static collider's side of a touching sample of `body`: which side the body is and where the
// other is a static solid collider; 0 otherwise.
int StaticSideOf(const Scene& scene, const PairTracker::Sample& s, BodyId body) {
  if (s.key.trigger) return 0;
  // The samples last until the next step and a collider can be removed before then, so the ids are
  // looked up with find and a missing one counts as no contact.
  auto a = scene.colliders.find(s.key.a), b = scene.colliders.find(s.key.b);
  if (a == scene.colliders.end() || b == scene.colliders.end()) return 0;
  const BodyRecord* bodyA = a->second->body;
  const BodyRecord* bodyB = b->second->body;
  // The sample's normal already points towards a, so it is kept when the body is a and negated
  // when it is b.
  if (bodyA != nullptr && bodyA->id == body && bodyB == nullptr) return 1;
  if (bodyB != nullptr && bodyB->id == body && bodyA == nullptr) return -1;
  return 0;
}

// The nearest acceptable hit; the first one Bullet reports for an object is not always nearest.
struct NearestHit : btCollisionWorld::RayResultCallback {
  NearestHit(const Scene& s, btVector3 f, btVector3 t, std::uint32_t mask, bool triggers)
      : scene(s), from(f), to(t), layerMask(mask), hitTriggers(triggers) {}

  bool Accepts(const ColliderRecord& c) const {
    return (LayerMatrix::Bit(c.desc.layer) & layerMask) != 0 && (hitTriggers || !c.desc.trigger);
  }

  // A coarse test per Bullet object. A body passes when one of its layers is in the mask; its
  // children are judged singly in addSingleResult, once the ray has hit one.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    Side s = scene.SideOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (s.collider != nullptr) return Accepts(*s.collider);
    return (s.layerBits & layerMask) != 0;
  }

  // A refused hit returns the current fraction and changes nothing, so the ray still reaches
  // colliders behind it. An accepted one lowers m_closestHitFraction, which makes Bullet pass over
  // what lies farther.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    // For a compound, Bullet puts the child's index in m_triangleIndex. A lone collider has no
    // shape info, and Resolve ignores the -1.
    int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    const ColliderRecord* c = Scene::Resolve(r.m_collisionObject, child);
    if (c == nullptr || !Accepts(*c) ||
        ShapeContains(c->desc.shape, scene.ShapeTransform(*c), from)) {
      return m_closestHitFraction;
    }
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    btVector3 normal =
        normalInWorld ? r.m_hitNormalLocal
                      : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // The fraction runs along the whole segment: a hit at 0.25 of a 20 m ray is 5 m away.
    hit = RayHit{c->id, FromBt(from.lerp(to, r.m_hitFraction)), FromBt(normal.normalized()),
                 float((to - from).length() * r.m_hitFraction)};
    return r.m_hitFraction;
  }

  const Scene& scene;
  btVector3 from, to;
  std::uint32_t layerMask;
  bool hitTriggers;
  std::optional<RayHit> hit;
};

// How far a ray must reach to leave everything in the world behind.
float ReachOfWorld(const btBroadphaseInterface& broadphase, Vector3 origin) {
  btVector3 lo, hi;
  broadphase.getBroadphaseAabb(lo, hi);
  btVector3 o = ToBt(origin);
  // Takes the farther face of the world's box on each axis; the length of that vector is the
  // distance to the farthest corner. For a box from -10 to 10 on each axis and an origin at (30,
  // 0, 0) it is (40, 10, 10), about 42.4, and 43.4 with the margin.
  btVector3 far = (o - lo).absolute();
  far.setMax((o - hi).absolute());
  return float(far.length()) + 1;
}

}  // namespace
}  // namespace bullet

std::size_t Simulation::StaticContactNormals(BodyId body, std::span<Vector3> out) const {
  std::size_t written = 0;
  for (const PairTracker::Sample& s : impl_->touching) {
    if (written == out.size()) break;
    // Sample normals point from collider b towards collider a.
    if (int side = bullet::StaticSideOf(*impl_, s, body))
      out[written++] = s.point.normal * float(side);
  }
  return written;
}

std::optional<RayHit> Simulation::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                          std::uint32_t layerMask, bool hitTriggers) const {
  Vector3 dir = direction.normalized();
  // Written as !(maxDistance > 0) so that NaN is refused along with zero and negative distances.
  if (dir == Vector3::zero() || !(maxDistance > 0) || impl_->colliders.empty()) return {};
  // maxDistance may be kUnlimited, and an infinite end point would spoil the ray's arithmetic, so
  // the reach is cut to a finite length.
  float reach = std::min(maxDistance, bullet::ReachOfWorld(impl_->broadphase, origin));
  btVector3 from = bullet::ToBt(origin), to = bullet::ToBt(origin + dir * reach);
  bullet::NearestHit nearest(*impl_, from, to, layerMask, hitTriggers);
  // Makes Bullet cast against convex shapes with its GJK caster in place of the default subsimplex
  // one.
  nearest.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  impl_->world.rayTest(from, to, nearest);
  return nearest.hit;
}

}  // namespace sw
