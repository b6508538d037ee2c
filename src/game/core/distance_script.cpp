/*
 * Reduces each query to one of two forms: a signed difference on one axis, whose sign the
 * Transform overloads of DistanceAnAxis drop, or the length of a difference with one component set
 * to zero.
 */
#include "game/core/distance_script.h"

#include <cmath>

namespace stackway {
namespace {

float Signed(sw::Vector3 a, sw::Vector3 b, Axis axis) {
  switch (axis) {
    case Axis::X:
      return a.x - b.x;
    case Axis::Y:
      return a.y - b.y;
    case Axis::Z:
      return a.z - b.z;
  }
  return 0;
}

}  // namespace

float DistanceScript::DistanceAnAxis(const sw::Transform& transform, const sw::Transform& other,
                                     Axis axis) {
  return std::abs(Signed(transform.position(), other.position(), axis));
}

float DistanceScript::DistanceAnAxis(const sw::Transform& transform, sw::Vector3 other, Axis axis) {
  return std::abs(Signed(transform.position(), other, axis));
}

float DistanceScript::DistanceAnAxisNoAbs(const sw::Transform& transform, sw::Vector3 other,
                                          Axis axis) {
  return Signed(transform.position(), other, axis);
}

// The sign survives here: x values 2 and 5 give -3 on X, where the overloads taking a Transform
// give 3.
float DistanceScript::DistanceAnAxis(sw::Vector3 vector, sw::Vector3 other, Axis axis) {
  return Signed(vector, other, axis);
}

float DistanceScript::DistanceTwoAxis(sw::Vector3 vector, sw::Vector3 other, AxisT axisT) {
  // Subtracting first means only one vector needs flattening: a difference of (3, 7, 4) on XZ
  // becomes (3, 0, 4), length 5.
  sw::Vector3 d = vector - other;
  switch (axisT) {
    case AxisT::XY:
      return VectorXY(d).magnitude();
    case AxisT::XZ:
      return VectorXZ(d).magnitude();
    case AxisT::YZ:
      return VectorYZ(d).magnitude();
  }
  return 0;
}

}  // namespace stackway
