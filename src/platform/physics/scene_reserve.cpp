// What a scene sets aside for what it holds: Bullet's blocks and the pair lists.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <algorithm>

#include "platform/physics/bullet_scene.h"

namespace sw::bullet {
namespace {

// The pairs one moving Bullet object (a body, or a trigger riding on one) may be in at once.
constexpr int kPairsPerObject = 16;
// Contact points one pair may bring in a step (a manifold's).
constexpr int kPointsPerPair = 4;
// The solver contacts one body may bring in a step: a few manifolds' points.
constexpr int kContactsPerBody = 4 * kPointsPerPair;
// The first size of the stack a compound pair walks its compound's tree with.
constexpr int kTreeStack = 64;

// A broad-phase entry: its proxy, its leaf and the inner node above it.
void ReserveEntries(int count) {
  ReserveBlocks(sizeof(btDbvtProxy), count);
  ReserveBlocks(sizeof(btDbvtNode), 2 * count);
}

// What each pair of a compound of `children` shapes keeps: its children's algorithms, the list
// the manifolds are gathered in, the tree walk's stack.
void ReserveCompoundPairs(int children, int pairs) {
  if (children == 0) return;  // such a pair keeps nothing
  ReserveBlocks(sizeof(btCollisionAlgorithm*) * std::size_t(children), pairs);
  ReserveBlocks(sizeof(btPersistentManifold*), pairs);
  ReserveBlocks(sizeof(const btDbvtNode*) * kTreeStack, pairs);
}

// A body's own blocks: its rigid body, its compound and its broad-phase entry.
void ReserveBodyBlocks(int sign) {
  ReserveBlocks(sizeof(btRigidBody), sign);
  ReserveBlocks(sizeof(btCompoundShape), sign);
  ReserveEntries(sign);
}

// What a spare body is set aside as: one solid collider.
constexpr int kSpareChildren = 1, kSpareObjects = 2;

}  // namespace

// Everything a collider may hold: its shape, its own object and that object's entry. A block
// of a kind not set aside could take one set aside for another, so all of them are.
void Scene::ReserveCollider(int sign) {
  ReserveBlocks(std::max({sizeof(btBoxShape), sizeof(btCapsuleShape), sizeof(btCapsuleShapeX),
                          sizeof(btCapsuleShapeZ)}),
                sign);
  ReserveBlocks(sizeof(btCollisionObject), sign);
  ReserveEntries(sign);
}

void Scene::Resize(BodyRecord::Reserved& was, int children, int objects) {
  ReserveBlocks(sizeof(btDbvtNode), 2 * (children - was.children));  // the compound's tree
  ReserveCompoundPairs(was.children, -kPairsPerObject);
  ReserveCompoundPairs(children, kPairsPerObject);
  pairBudget = pairBudget + std::size_t(kPairsPerObject * objects) -
               std::size_t(kPairsPerObject * was.objects);
  was.children = children;
  was.objects = objects;
}

void Scene::ReserveBody(BodyRecord& b) {
  int children = b.compound->getNumChildShapes();
  int objects = 1 + static_cast<int>(b.colliders.size());
  auto& was = b.reserved;
  if (children == was.children && objects == was.objects) return;
  if (was.objects == 0 && spareBodies > 0) {
    --spareBodies;
    was = {kSpareChildren, kSpareObjects, true};
  } else if (was.objects == 0) {
    ReserveBodyBlocks(1);
  }
  Resize(was, children, objects);
}

void Scene::ReserveSpareBodies(int count) {
  for (; spareBodies < count; ++spareBodies) {
    ReserveBodyBlocks(1);
    BodyRecord::Reserved spare;
    Resize(spare, kSpareChildren, kSpareObjects);
  }
}

void Scene::ReserveLists() {
  // The lists keep their room when the budget falls again.
  tracker.Reserve(pairBudget, kPointsPerPair * pairBudget);
  touching.reserve(kPointsPerPair * pairBudget);
  events.reserve(2 * pairBudget);  // every pair ending and as many beginning
  // The solver's bodies are the rigid ones (static colliders share one), each touching a few
  // others with a manifold of points, each point a contact and its friction.
  int rigid = static_cast<int>(bodies.size()) + spareBodies + 1;
  solver.Reserve(rigid, kContactsPerBody * rigid);
}

void Scene::ReleaseBody(BodyRecord& b) {
  auto& was = b.reserved;
  if (was.objects == 0) return;
  if (was.spare) {
    Resize(was, kSpareChildren, kSpareObjects);
    ++spareBodies;
  } else {
    ReserveBodyBlocks(-1);
    Resize(was, 0, 0);
  }
  was = {};
}

void Scene::ReleaseSpareBodies() {
  for (; spareBodies > 0; --spareBodies) {
    ReserveBodyBlocks(-1);
    BodyRecord::Reserved spare{kSpareChildren, kSpareObjects, false};
    Resize(spare, 0, 0);
  }
}

}  // namespace sw::bullet
