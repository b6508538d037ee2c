// Box and capsule shapes in Bullet's terms, and the plain geometry questions about them.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "platform/physics/bullet_scene.h"

namespace sw::bullet {
namespace {

// Bullet keeps shapes a margin apart; tiny shapes get a margin that fits inside them.
constexpr float kDefaultMargin = 0.04f;
constexpr float kSmallest = 1e-4f;

bool Finite(Vector3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float CylinderPart(const ShapeDesc& d) {
  return std::max(0.0f, d.height - 2 * d.radius);
}

}  // namespace

void ValidateShape(const ShapeDesc& d) {
  std::ostringstream problem;
  if (!Finite(d.center)) problem << "center " << d.center << " is not finite";
  if (d.kind == ShapeDesc::Kind::Box) {
    if (!Finite(d.size) || d.size.x < 0 || d.size.y < 0 || d.size.z < 0) {
      problem << "box size " << d.size << " must be finite and not negative";
    }
  } else {
    if (!std::isfinite(d.radius) || d.radius < 0) {
      problem << "capsule radius " << d.radius << " must be finite and not negative";
    } else if (!std::isfinite(d.height) || d.height < 0) {
      problem << "capsule height " << d.height << " must be finite and not negative";
    } else if (d.direction < 0 || d.direction > 2) {
      problem << "capsule direction " << d.direction << " is not 0 (x), 1 (y) or 2 (z)";
    }
  }
  if (!problem.str().empty()) throw std::invalid_argument("collider shape: " + problem.str());
}

std::unique_ptr<btConvexShape> MakeShape(const ShapeDesc& d) {
  ValidateShape(d);
  if (d.kind == ShapeDesc::Kind::Box) {
    btVector3 half = ToBt(d.size * 0.5f);
    half.setMax(btVector3(kSmallest, kSmallest, kSmallest));
    auto box = std::make_unique<btBoxShape>(half);
    box->setMargin(std::min(kDefaultMargin, half[half.minAxis()] * 0.5f));
    return box;
  }
  float r = std::max(d.radius, kSmallest), cylinder = CylinderPart(d);
  switch (d.direction) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(r, cylinder);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    default:
      return std::make_unique<btCapsuleShape>(r, cylinder);
  }
}

bool ShapeContains(const ShapeDesc& d, const btTransform& shapeTransform, const btVector3& p) {
  btVector3 local = shapeTransform.invXform(p);
  if (d.kind == ShapeDesc::Kind::Box) {
    Vector3 half = d.size * 0.5f;
    return std::fabs(local.x()) <= half.x && std::fabs(local.y()) <= half.y &&
           std::fabs(local.z()) <= half.z;
  }
  float halfCylinder = CylinderPart(d) * 0.5f;
  btVector3 onAxis(0, 0, 0);
  onAxis[d.direction] = std::clamp(float(local[d.direction]), -halfCylinder, halfCylinder);
  return (local - onAxis).length2() <= d.radius * d.radius;
}

float ShapeVolume(const ShapeDesc& d) {
  if (d.kind == ShapeDesc::Kind::Box) return d.size.x * d.size.y * d.size.z;
  float r = d.radius;
  return kPi * r * r * CylinderPart(d) + 4.0f / 3.0f * kPi * r * r * r;
}

}  // namespace sw::bullet
