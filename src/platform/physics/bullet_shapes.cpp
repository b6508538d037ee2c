// Box and capsule shapes in Bullet's terms, and the plain geometry questions about them.
#include <algorithm>
#include <cmath>

#include "platform/physics/bullet_scene.h"

namespace sw::bullet {
namespace {

// Bullet keeps shapes a margin apart; tiny shapes get a margin that fits inside them.
constexpr float kDefaultMargin = 0.04f;
// Floor for half extents and capsule radii, so a box or capsule of size zero, which ValidateShape
// accepts, still gets a solid Bullet shape.
constexpr float kSmallest = 1e-4f;

// Length between the centres of the two caps: height 2 with radius 0.5 leaves 1. A height below
// the diameter leaves 0, which makes the capsule a sphere.
float CylinderPart(const ShapeDesc& d) {
  return std::max(0.0f, d.height - 2 * d.radius);
}

}  // namespace

namespace {

// A shape made anew where the old one stands, so whatever points at it (the collider's Bullet
// object, a body's compound) goes on pointing at it; its user pointer stays.
template <class S, class... Args>
void Remade(btConvexShape& shape, Args... args) {
  // The assignment below copies the temporary's base members too, its user pointer among them, so
  // the old one is saved and put back.
  void* user = shape.getUserPointer();
  // The cast holds only if the shape really is an S; Reshape makes sure by comparing kind and
  // direction first.
  static_cast<S&>(shape) = S(args...);
  shape.setUserPointer(user);
}

}  // namespace

bool Reshape(btConvexShape& shape, const ShapeDesc& was, const ShapeDesc& d) {
  if (d.kind != was.kind) return false;
  if (d.kind == ShapeDesc::Kind::Box) {
    btVector3 half = ToBt(d.size * 0.5f);
    half.setMax(btVector3(kSmallest, kSmallest, kSmallest));
    Remade<btBoxShape>(shape, half);
    shape.setMargin(std::min(kDefaultMargin, half[half.minAxis()] * 0.5f));
    return true;
  }
  if (d.direction != was.direction) return false;
  float r = std::max(d.radius, kSmallest), cylinder = CylinderPart(d);
  switch (d.direction) {
    case 0:
      Remade<btCapsuleShapeX>(shape, r, cylinder);
      break;
    case 2:
      Remade<btCapsuleShapeZ>(shape, r, cylinder);
      break;
    default:
      Remade<btCapsuleShape>(shape, r, cylinder);
  }
  return true;
}

// The unit dimensions are placeholders. Reshape gets d as both old and new description, so its
// kind and direction tests pass and sizing lives in one place. An invalid d throws there, and the
// unique_ptr frees the half-made shape.
std::unique_ptr<btConvexShape> MakeShape(const ShapeDesc& d) {
  std::unique_ptr<btConvexShape> shape;
  if (d.kind == ShapeDesc::Kind::Box) {
    shape = std::make_unique<btBoxShape>(btVector3(1, 1, 1));
  } else if (d.direction == 0) {
    shape = std::make_unique<btCapsuleShapeX>(1.0f, 1.0f);
  } else if (d.direction == 2) {
    shape = std::make_unique<btCapsuleShapeZ>(1.0f, 1.0f);
  } else {
    shape = std::make_unique<btCapsuleShape>(1.0f, 1.0f);
  }
  Reshape(*shape, d, d);
  return shape;
}

// Tests against the described dimensions, without the floor or margin given to Bullet; points on
// the surface count as inside.
bool ShapeContains(const ShapeDesc& d, const btTransform& shapeTransform, const btVector3& p) {
  btVector3 local = shapeTransform.invXform(p);
  if (d.kind == ShapeDesc::Kind::Box) {
    Vector3 half = d.size * 0.5f;
    return std::fabs(local.x()) <= half.x && std::fabs(local.y()) <= half.y &&
           std::fabs(local.z()) <= half.z;
  }
  float halfCylinder = CylinderPart(d) * 0.5f;
  btVector3 onAxis(0, 0, 0);
  // Finds the nearest point of the segment between the cap centres. With height 2 and radius 0.5
  // along y, a point at y = 0.8 clamps to 0.5 and lies 0.3 away, so it is inside.
  onAxis[d.direction] = std::clamp(float(local[d.direction]), -halfCylinder, halfCylinder);
  return (local - onAxis).length2() <= d.radius * d.radius;
}

// A capsule is its cylinder plus one full sphere from the two caps: height 2 and radius 0.5 give
// about 0.785 + 0.524 = 1.309.
float ShapeVolume(const ShapeDesc& d) {
  if (d.kind == ShapeDesc::Kind::Box) return d.size.x * d.size.y * d.size.z;
  float r = d.radius;
  return kPi * r * r * CylinderPart(d) + 4.0f / 3.0f * kPi * r * r * r;
}

}  // namespace sw::bullet
