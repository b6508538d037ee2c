#include "platform/physics/shape.h"

#include <cmath>
#include <sstream>

namespace sw {
namespace {

bool Finite(Vector3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

Expected<> CheckShape(const ShapeDesc& d) {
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
  if (!problem.str().empty()) return Fail("collider shape: " + problem.str());
  return {};
}

}  // namespace sw
