/*
 * Checks how Transform derives world poses from local ones, which pose SetParent keeps, and that a
 * cycle of parents is refused. Expected values are either worked by hand or recomputed by
 * ExpectWorldPoseOfLocals, which uses only local values and parent links and so can expose a wrong
 * or stale world pose. The long test drives one three-level chain through a list of changes that
 * build on one another.
 */
#include <functional>

#include "engine_fixture.h"
#include "platform/engine/game_object.h"

namespace sw::test {
namespace {

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(EngineTest, ChildPoseFollowsParentRotationAndScale) {
  Transform& parent = GameObject::Create("Parent")->transform();
  Transform& child = GameObject::Create("Child")->transform();
  parent.position({10, 0, 0});
  parent.rotation(Quaternion::Euler(0, 90, 0));
  parent.localScale({2, 2, 2});
  child.SetParent(&parent, false);
  child.localPosition({0, 0, 1});
  // The local (0, 0, 1) is scaled by 2 to (0, 0, 2), the 90 degree turn about Y carries it to (2,
  // 0, 0), and the parent's position adds 10.
  ExpectNear(child.position(), {12, 0, 0});
  ExpectNear(child.forward(), {1, 0, 0});
  ExpectNear(parent.InverseTransformPoint(child.position()), {0, 0, 1});
}

TEST_F(EngineTest, ReparentingKeepsWorldPoseOrLocalPoseOnRequest) {
  Transform& parent = GameObject::Create("Parent")->transform();
  parent.position({0, 5, 0});
  Transform& a = GameObject::Create("A")->transform();
  a.position({1, 1, 1});
  a.SetParent(&parent);
  ExpectNear(a.position(), {1, 1, 1});
  // The parent is neither turned nor scaled, so the local Y is just 1 - 5 = -4.
  ExpectNear(a.localPosition(), {1, -4, 1});
  Transform& b = GameObject::Create("B")->transform();
  b.position({1, 1, 1});
  b.SetParent(&parent, false);
  ExpectNear(b.localPosition(), {1, 1, 1});
  ExpectNear(b.position(), {1, 6, 1});
  a.SetParent(nullptr);
  ExpectNear(a.position(), {1, 1, 1});
  EXPECT_EQ(parent.childCount(), 1);
}

// The world pose worked out afresh from the local poses up the chain.
void ExpectWorldPoseOfLocals(const Transform& t, const char* after) {
  SCOPED_TRACE(after);
  Vector3 p = t.localPosition(), up = t.localRotation() * Vector3::up();
  Vector3 forward = t.localRotation() * Vector3::forward();
  for (const Transform* a = t.parent(); a; a = a->parent()) {
    // Scale, then rotation, then translation: each pass carries p from the space below `a` into
    // the space `a` itself sits in, so the order can't change.
    p = a->localPosition() + a->localRotation() * Vector3::Scale(a->localScale(), p);
    // Directions take the rotation alone; scale and position would change their length or heading.
    up = a->localRotation() * up;
    forward = a->localRotation() * forward;
  }
  ExpectNear(t.position(), p);
  ExpectNear(t.up(), up);
  ExpectNear(t.forward(), forward);
}

TEST_F(EngineTest, KeptWorldPosesFollowEveryChangeAboveThem) {
  Transform& top = GameObject::Create("Top")->transform();
  Transform& mid = GameObject::Create("Mid")->transform();
  Transform& leaf = GameObject::Create("Leaf")->transform();
  Transform& other = GameObject::Create("Other")->transform();
  mid.SetParent(&top, false);
  leaf.SetParent(&mid, false);
  leaf.localPosition({0, 1, 2});
  struct Change {
    const char* name;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"top moved", [&] { top.position(Vector3(3, 0, 0)); }},
      {"top turned", [&] { top.rotation(Quaternion::Euler(0, 90, 0)); }},
      {"mid scaled", [&] { mid.localScale(Vector3(2, 1, 3)); }},
      {"mid translated", [&] { mid.Translate(Vector3(1, 0, 0)); }},
      {"mid rotated", [&] { mid.Rotate(Vector3(30, 0, 0)); }},
      {"top euler angles", [&] { top.localEulerAngles(Vector3(0, 0, 45)); }},
      {"leaf's own rotation", [&] { leaf.localRotation(Quaternion::Euler(10, 20, 30)); }},
      {"mid under another", [&] { mid.SetParent(&other); }},
      {"other moved", [&] { other.localPosition(Vector3(0, -5, 0)); }},
      {"mid back, local pose kept", [&] { mid.SetParent(&top, false); }},
      {"mid a root", [&] { mid.SetParent(nullptr); }},
  };
  // The changes add up and their order matters: "other moved" reaches the leaf only because the
  // entry before it put mid under other.
  for (const Change& c : changes) {
    ExpectWorldPoseOfLocals(leaf, "before");  // reading keeps the pose
    c.apply();
    ExpectWorldPoseOfLocals(leaf, c.name);
    ExpectWorldPoseOfLocals(mid, c.name);
  }
  top.position({0, 7, 0});
  // Mid is a root by now and top has just moved, so the copy joins a parent whose pose differs
  // from what mid last had above it. Child 0 is the copy of leaf.
  GameObject* copy = Instantiate(mid.gameObject(), &top);
  ExpectWorldPoseOfLocals(*copy->transform().GetChild(0), "a copy linked under a parent");
}

TEST_F(EngineTest, ParentingIntoOwnSubtreeIsRefused) {
  Transform& a = GameObject::Create("A")->transform();
  Transform& b = GameObject::Create("B")->transform();
  b.SetParent(&a);
  a.SetParent(&b);
  // Had the link been made, a walk up the parents would never reach null.
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
}

}  // namespace
}  // namespace sw::test
