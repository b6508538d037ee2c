/*
 * Pins the conventions of the vector and quaternion types: a left-handed frame with y up, angles
 * in degrees, and defined results for zero or tiny vectors. Most results are compared within a
 * tolerance, and exactly where a constant must come back.
 */
#include <gtest/gtest.h>

#include "platform/math/quaternion.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace sw {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Vector3Test, NormaliseCutsOffTinyLengths) {
  ExpectNear(Vector3(3, 0, 4).normalized(), {0.6f, 0, 0.8f});
  // A length of 1e-6 counts as zero, so the result is the zero vector and not a unit vector along
  // x.
  EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero());
}

TEST(Vector3Test, LeftHandedCrossAndAngle) {
  // up x forward = right in a left-handed, y-up frame.
  EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
  EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {0, 0, 1}), 90.0f, 1e-4f);
  // A zero vector has no direction; the angle is defined as 0 instead of NaN.
  EXPECT_FLOAT_EQ(Vector3::Angle({0, 0, 0}, {0, 0, 1}), 0.0f);
  EXPECT_FLOAT_EQ(Vector3::Distance({0, 0, 0}, {3, 4, 0}), 5.0f);
}

TEST(Vector3Test, SlerpBlendsDirectionByAngleAndLengthLinearly) {
  // Halfway between lengths 2 and 4 is 3, and halfway round the right angle is 45 degrees.
  Vector3 mid = Vector3::Slerp({2, 0, 0}, {0, 0, 4}, 0.5f);
  EXPECT_NEAR(mid.magnitude(), 3.0f, 1e-4f);
  EXPECT_NEAR(Vector3::Angle(mid, {1, 0, 0}), 45.0f, 1e-3f);
  // The factor is clamped.
  ExpectNear(Vector3::Slerp({2, 0, 0}, {0, 0, 4}, 7.0f), {0, 0, 4});
  ExpectNear(Vector3::Slerp({2, 0, 0}, {0, 0, 4}, -1.0f), {2, 0, 0});
  // Parallel vectors only change length.
  ExpectNear(Vector3::Slerp({0, 10, -10}, {0, 20, -20}, 0.5f), {0, 15, -15});
}

TEST(QuaternionTest, PositiveYawTurnsForwardToRight) {
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
}

TEST(QuaternionTest, EulerRoundTrip) {
  // Angles come back in 0 to 360, so 350 must not return as -10.
  for (Vector3 e : {Vector3{10, 20, 30}, Vector3{0, 270, 0}, Vector3{350, 45, 5}}) {
    ExpectNear(Quaternion::Euler(e).eulerAngles(), e, 1e-2f);
  }
}

TEST(QuaternionTest, LookRotationFacesTheDirection) {
  Vector3 dir = Vector3(1, 0.5f, -2).normalized();
  Quaternion q = Quaternion::LookRotation(dir);
  ExpectNear(q * Vector3::forward(), dir);
  // The right axis stays level, so looking along a direction adds no roll.
  EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), Vector3::up()), 0.0f, 1e-4f);
  ExpectNear(Quaternion::LookRotation({0, 0, 0}) * Vector3::forward(), Vector3::forward());
  // Straight up still yields a valid rotation.
  ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
}

}  // namespace
}  // namespace sw
