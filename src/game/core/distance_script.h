// Vector and axis helpers. A transform argument stands for its world position.
#pragma once

#include <cstdint>

#include "platform/engine/transform.h"
#include "platform/math/vector3.h"

namespace stackway {

enum class Axis : std::int32_t { X = 0, Y = 1, Z = 2 };
enum class AxisT : std::int32_t { XY = 0, XZ = 1, YZ = 2 };

// An axis value outside its enumeration makes the distance functions return 0.
class DistanceScript {
 public:
  // |transform - other| on `axis`.
  static float DistanceAnAxis(const sw::Transform& transform, const sw::Transform& other,
                              Axis axis);
  static float DistanceAnAxis(const sw::Transform& transform, sw::Vector3 other, Axis axis);
  // transform - other on `axis`, signed.
  static float DistanceAnAxisNoAbs(const sw::Transform& transform, sw::Vector3 other, Axis axis);
  // vector - other on `axis`, signed, unlike the transform overloads.
  static float DistanceAnAxis(sw::Vector3 vector, sw::Vector3 other, Axis axis);
  // Euclidean distance in the named plane: XY ignores z, XZ ignores y, YZ ignores x.
  static float DistanceTwoAxis(sw::Vector3 vector, sw::Vector3 other, AxisT axisT);

  static sw::Vector3 VectorXZ(sw::Vector3 v) { return {v.x, 0, v.z}; }
  static sw::Vector3 VectorXY(sw::Vector3 v) { return {v.x, v.y, 0}; }
  static sw::Vector3 VectorYZ(sw::Vector3 v) { return {0, v.y, v.z}; }
  static sw::Vector3 SetZ(sw::Vector3 v, float z) { return {v.x, v.y, z}; }
};

}  // namespace stackway
