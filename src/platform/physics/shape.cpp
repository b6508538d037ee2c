#include "platform/physics/shape.h"

#include <cmath>
#include <sstream>
#include <string>

namespace sw {
namespace {

bool Finite(Vector3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Length(float v) {
  return std::isfinite(v) && v >= 0;
}

// The failure, its text written as a stream writes the values. Only on the failing path: every
// collider pushed in play is checked.
template <class... Parts>
auto Problem(const Parts&... parts) {
  std::ostringstream text;
  text << "collider shape: ";
  (text << ... << parts);
  return Fail(text.str());
}

}  // namespace

Expected<> CheckShape(const ShapeDesc& d) {
  if (!Finite(d.center)) return Problem("center ", d.center, " is not finite");
  if (d.kind == ShapeDesc::Kind::Box) {
    if (!Finite(d.size) || d.size.x < 0 || d.size.y < 0 || d.size.z < 0)
      return Problem("box size ", d.size, " must be finite and not negative");
    return {};
  }
  if (!Length(d.radius))
    return Problem("capsule radius ", d.radius, " must be finite and not negative");
  if (!Length(d.height))
    return Problem("capsule height ", d.height, " must be finite and not negative");
  if (d.direction < 0 || d.direction > 2)
    return Problem("capsule direction ", d.direction, " is not 0 (x), 1 (y) or 2 (z)");
  return {};
}

}  // namespace sw
