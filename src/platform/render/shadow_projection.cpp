#include "platform/render/shadow_projection.h"

#include <cmath>

namespace sw {

Matrix4 ShadowViewProjection(Vector3 lightDirection, Vector3 focus, float radius, int mapSize) {
  Vector3 forward = lightDirection.normalized();
  if (forward == Vector3::zero()) forward = Vector3::down();
  Quaternion rotation = Quaternion::LookRotation(
      forward, std::fabs(forward.y) > 0.99f ? Vector3::forward() : Vector3::up());
  Matrix4 view = Matrix4::RigidInverse(Vector3::zero(), rotation);
  // Snap the focus in light space so the map moves in whole texels.
  float texel = 2 * radius / static_cast<float>(mapSize);
  Vector3 f = view.MultiplyPoint(focus);
  f.x = std::floor(f.x / texel) * texel;
  f.y = std::floor(f.y / texel) * texel;
  Matrix4 centre;
  centre.at(0, 3) = -f.x;
  centre.at(1, 3) = -f.y;
  centre.at(2, 3) = -(f.z - 2 * radius);  // depth from 2r before the focus to 2r behind it
  return Matrix4::Orthographic(radius, radius, 0, 4 * radius) * centre * view;
}

}  // namespace sw
