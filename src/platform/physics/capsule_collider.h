// A capsule around `center`: `height` end to end along axis `direction` (0 x, 1 y, 2 z), caps
// of `radius` included. The radius scales with the larger of the two other axes' scales.
#pragma once

#include "platform/physics/collider.h"

namespace sw {

class CapsuleCollider final : public Collider {
 public:
  [[nodiscard]] float radius() const { return radius_; }
  void radius(float value);
  [[nodiscard]] float height() const { return height_; }
  void height(float value);
  [[nodiscard]] int direction() const { return direction_; }
  void direction(int value);

  template <class Info>
  static void Describe(Info& t) {
    DescribeCollider(t);
    t.Field("radius", &CapsuleCollider::radius_);
    t.Field("height", &CapsuleCollider::height_);
    t.Field("direction", &CapsuleCollider::direction_);
  }

 protected:
  [[nodiscard]] ShapeDesc Shape(Vector3 scale) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  int direction_ = 1;
};

}  // namespace sw
