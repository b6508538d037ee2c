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

TEST_F(EngineTest, ParentingIntoOwnSubtreeIsRefused) {
  Transform& a = GameObject::Create("A")->transform();
  Transform& b = GameObject::Create("B")->transform();
  b.SetParent(&a);
  a.SetParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
}

}  // namespace
}  // namespace sw::test
