/*
 * Checks distances along one axis, distances within a plane, and the projections that clear or
 * replace a coordinate. The vector functions are pure and run from tables of cases without an
 * engine. The Transform overloads need live objects, so their test runs on CoreTest. The sign
 * differs between them: on two vectors DistanceAnAxis gives a minus b, while on a Transform it
 * gives the absolute value and DistanceAnAxisNoAbs keeps the sign.
 */
#include "game/core/distance_script.h"

#include <gtest/gtest.h>

#include "core_fixture.h"
#include "platform/engine/game_object.h"

namespace stackway::test {
namespace {

using sw::Vector3;

TEST(DistanceScriptTest, VectorOverloadIsSignedAndAxisPicksTheCoordinate) {
  struct Case {
    Vector3 a, b;
    Axis axis;
    float expected;
  };
  // The first two rows swap the same points to pin the sign: 5 - 7 = -2 and 7 - 5 = 2. The last
  // row casts a number that is not one of the named axes and expects 0.
  const Case cases[] = {
      {{5, 0, 0}, {7, 0, 0}, Axis::X, -2},
      {{7, 0, 0}, {5, 0, 0}, Axis::X, 2},
      {{1, 9, 4}, {1, 2, 8}, Axis::Y, 7},
      {{1, 9, 4}, {1, 2, 8}, Axis::Z, -4},
      {{1, 9, 4}, {1, 2, 8}, static_cast<Axis>(3), 0},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(DistanceScript::DistanceAnAxis(c.a, c.b, c.axis), c.expected)
        << "axis " << static_cast<int>(c.axis);
}

TEST(DistanceScriptTest, DistanceInAPlaneIgnoresTheThirdAxis) {
  struct Case {
    Vector3 a, b;
    AxisT plane;
    float expected;
  };
  // The measured coordinates differ by 3 and 4, giving 5; the ignored one differs by 12 or 18, so
  // it would show if it leaked in.
  const Case cases[] = {
      {{0, 0, 0}, {3, 4, 12}, AxisT::XY, 5},
      {{0, 0, 0}, {3, 12, 4}, AxisT::XZ, 5},
      {{9, 1, 1}, {-9, 4, 5}, AxisT::YZ, 5},
      {{0, 0, 0}, {3, 4, 12}, static_cast<AxisT>(-1), 0},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(DistanceScript::DistanceTwoAxis(c.a, c.b, c.plane), c.expected)
        << "plane " << static_cast<int>(c.plane);
}

TEST(DistanceScriptTest, ProjectionsZeroOneCoordinateAndSetZReplacesZ) {
  Vector3 v(1, 2, 3);
  EXPECT_EQ(DistanceScript::VectorXZ(v), Vector3(1, 0, 3));
  EXPECT_EQ(DistanceScript::VectorXY(v), Vector3(1, 2, 0));
  EXPECT_EQ(DistanceScript::VectorYZ(v), Vector3(0, 2, 3));
  EXPECT_EQ(DistanceScript::SetZ(v, -8), Vector3(1, 2, -8));
}

using DistanceOnObjectsTest = CoreTest;

TEST_F(DistanceOnObjectsTest, ObjectOverloadsMeasureWorldPositionsWithAndWithoutSign) {
  sw::GameObject* parent = sw::GameObject::Create("Parent");
  parent->transform().position({4, 0, 0});
  sw::GameObject* car = sw::GameObject::Create("Car");
  car->transform().SetParent(&parent->transform(), false);
  car->transform().localPosition({1, 0, 0});  // world x = 5
  sw::GameObject* other = sw::GameObject::Create("Other");
  other->transform().position({7, 0, 3});

  const sw::Transform& t = car->transform();
  // World x is 4 + 1 = 5, so the distance is |5 - 7| = 2; reading the local x of 1 would give 6.
  EXPECT_FLOAT_EQ(DistanceScript::DistanceAnAxis(t, Vector3(7, 0, 0), Axis::X), 2);
  EXPECT_FLOAT_EQ(DistanceScript::DistanceAnAxisNoAbs(t, Vector3(7, 0, 0), Axis::X), -2);
  EXPECT_FLOAT_EQ(DistanceScript::DistanceAnAxis(t, other->transform(), Axis::X), 2);
  EXPECT_FLOAT_EQ(DistanceScript::DistanceAnAxis(t, other->transform(), Axis::Z), 3);
  EXPECT_FLOAT_EQ(DistanceScript::DistanceAnAxis(t, other->transform(), static_cast<Axis>(7)), 0);
}

}  // namespace
}  // namespace stackway::test
