// Inside of Simulation: the Bullet world and the records that tie Bullet objects to our ids.
// Included only by this room's sources.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/engine/recycled_memory.h"
#include "platform/physics/pair_tracker.h"
#include "platform/physics/simulation.h"

namespace sw::bullet {

inline btVector3 ToBt(Vector3 v) {
  return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quaternion q) {
  return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
  return {q.x(), q.y(), q.z(), q.w()};
}
inline btTransform ToBt(const Pose& p) {
  return btTransform(ToBt(p.rotation), ToBt(p.position));
}
inline Pose FromBt(const btTransform& t) {
  return {FromBt(t.getOrigin()), FromBt(t.getRotation())};
}
inline btTransform Shift(Vector3 offset) {
  return btTransform(btQuaternion::getIdentity(), ToBt(offset));
}

// What a Bullet object's user index says its user pointer is.
enum Tag { kColliderTag = 1, kBodyTag = 2 };

struct Scene;
struct BodyRecord;

struct ColliderRecord {
  // Recycled memory: a collider cloned in play takes the record of one removed before.
  static void* operator new(std::size_t bytes) { return recycled::Take(bytes); }
  static void operator delete(void* record, std::size_t bytes) noexcept {
    recycled::Give(record, bytes);
  }

  ColliderId id = 0;
  ColliderDesc desc;
  bool enabled = true;
  Scene* scene = nullptr;
  BodyRecord* body = nullptr;
  std::unique_ptr<btConvexShape> shape;
  // Its own Bullet object when it stands alone: without a body, or a trigger on a body.
  std::unique_ptr<btCollisionObject> object;
  bool inWorld = false;

  [[nodiscard]] bool standsAlone() const { return body == nullptr || desc.trigger; }
  [[nodiscard]] bool shapesBody() const { return body != nullptr && !desc.trigger && enabled; }
};

struct BodyRecord {
  // Recycled memory, its list of colliders too: a brick knocked off a car becomes a body in play.
  static void* operator new(std::size_t bytes) { return recycled::Take(bytes); }
  static void operator delete(void* record, std::size_t bytes) noexcept {
    recycled::Give(record, bytes);
  }

  BodyId id = 0;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> rigid;
  recycled::Vector<ColliderRecord*> colliders;  // attached, enabled or not
  float mass = 1;
  Vector3 centerOfMass;
  bool centerOfMassSet = false;
  bool gravity = true;
  std::uint32_t layerBits = 0, layerMask = 0;  // of the solid colliders shaping it
  Vector3 velocityBeforeStep;
  struct Reserved {
    int children = 0, objects = 0;  // its compound's shapes; itself and its colliders
    bool spare = false;             // taken from the scene's spare bodies, and given back to them
  } reserved;                       // what the scene has set aside for it (Scene::ReserveBody)

  // The pose of the body's own frame; Bullet keeps the pose of the centre of mass.
  btTransform Frame() const { return rigid->getWorldTransform() * Shift(-centerOfMass); }
};

// How the broad phase and ray casts see one Bullet object.
struct Side {
  const BodyRecord* body = nullptr;
  const ColliderRecord* collider = nullptr;  // when the object is a lone collider
  std::uint32_t layerBits = 0, layerMask = 0;
};

struct LayerFilter : btOverlapFilterCallback {
  explicit LayerFilter(const Scene& s) : scene(s) {}
  [[nodiscard]] bool needBroadphaseCollision(btBroadphaseProxy* p0,
                                             btBroadphaseProxy* p1) const override;
  const Scene& scene;
};

// Bullet's solver, whose pools (a step's bodies, contacts and their friction) can be given room
// ahead instead of growing in the step that first meets that many.
struct Solver : btSequentialImpulseConstraintSolver {
  void Reserve(int bodies, int contacts) {
    m_tmpSolverBodyPool.reserve(bodies);
    m_tmpSolverContactConstraintPool.reserve(contacts);
    m_tmpSolverContactFrictionConstraintPool.reserve(contacts);
    m_orderTmpConstraintPool.reserve(contacts);
    m_orderFrictionConstraintPool.reserve(contacts);
  }
};

// A base, so Bullet's memory is recycled before the members below make the first Bullet objects.
struct RecycledMemory {
  RecycledMemory();
};

struct Scene : RecycledMemory {
  explicit Scene(Vector3 gravity);
  ~Scene();

  [[nodiscard]] ColliderRecord& collider(ColliderId id) const;
  [[nodiscard]] BodyRecord& body(BodyId id) const;
  [[nodiscard]] Side SideOf(const btCollisionObject* object) const;
  static ColliderRecord* Resolve(const btCollisionObject* object, int childIndex);

  [[nodiscard]] btTransform FrameOf(
      const ColliderRecord& c) const;  // the collider frame in the world
  [[nodiscard]] btTransform ShapeTransform(const ColliderRecord& c) const {
    return FrameOf(c) * Shift(c.desc.shape.center);
  }

  void Refresh(ColliderRecord& c);  // puts the collider into Bullet as its state says
  void Unplace(ColliderRecord& c);  // takes its lone object out of the world
  void RebuildBody(BodyRecord& b);  // compound, mass, centre of mass, broad-phase entry
  void SyncBodyTriggers();
  void GatherTouching();
  void Step(float dt);

  // Sets aside what the scene's objects may come to hold at once (scene_reserve.cpp), so play
  // that switches a collider on or meets a new pair finds Bullet's blocks and the pair lists
  // ready: a collider's broad-phase entry, and for a body its entry, its compound's tree and the
  // memory and list room of the pairs it and its colliders may be in.
  void ReserveCollider(int sign);   // +1 as a collider is added, -1 as it is removed
  void ReserveBody(BodyRecord& b);  // follows the body's compound and colliders; after a rebuild
  void ReleaseBody(BodyRecord& b);
  // Sets aside what `count` bodies of one collider each may hold, for bodies made in play (bricks
  // knocked off cars); a body made while some are spare takes one, and gives it back as it goes.
  void ReserveSpareBodies(int count);
  void ReleaseSpareBodies();
  // Moves what is set aside for a body from the shape `was` says to `children` compound shapes
  // and `objects` Bullet objects.
  void Resize(BodyRecord::Reserved& was, int children, int objects);
  // Gives the lists the room of the pairs set aside for. Only as a step starts: the last step's
  // begins hand out views of the tracker's contact points while their handlers run, and a
  // handler may add a body.
  void ReserveLists();

  LayerMatrix matrix;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  Solver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  LayerFilter filter{*this};

  recycled::UnorderedMap<ColliderId, std::unique_ptr<ColliderRecord>> colliders;
  recycled::UnorderedMap<BodyId, std::unique_ptr<BodyRecord>> bodies;
  ColliderId nextCollider = 1;
  BodyId nextBody = 1;

  PairTracker tracker;
  std::size_t pairBudget = 0;  // the pairs set aside for
  int spareBodies = 0;
  std::vector<PairTracker::Sample> touching;
  std::vector<PairEvent> events;
};

// Sets `count` free-list blocks aside for Bullet requests of `bytes`, made now unless promises
// given back (a negative count) left enough; the blocks stay for the run.
void ReserveBlocks(std::size_t bytes, int count);

std::unique_ptr<btConvexShape> MakeShape(const ShapeDesc& desc);
// Gives `shape`, made from `was`, the geometry of `desc` in place, as MakeShape(desc) would make
// it; false, leaving it alone, when `desc` needs another kind of shape (a box for a capsule, a
// capsule along another axis).
bool Reshape(btConvexShape& shape, const ShapeDesc& was, const ShapeDesc& desc);
bool ShapeContains(const ShapeDesc& desc, const btTransform& shapeTransform, const btVector3& p);
float ShapeVolume(const ShapeDesc& desc);

}  // namespace sw::bullet

namespace sw {
struct Simulation::Impl : bullet::Scene {
  using Scene::Scene;
};
}  // namespace sw
