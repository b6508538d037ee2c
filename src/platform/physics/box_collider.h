// A box around `center` with edge lengths `size`, in the object's own (scaled) frame.
#pragma once

#include "platform/physics/collider.h"

namespace sw {

class BoxCollider final : public Collider {
 public:
  [[nodiscard]] Vector3 size() const { return size_; }
  void size(Vector3 value);

  template <class Info>
  static void Describe(Info& t) {
    DescribeCollider(t);
    t.Field("size", &BoxCollider::size_);
  }

 protected:
  [[nodiscard]] ShapeDesc Shape(Vector3 scale) const override;

 private:
  Vector3 size_{1, 1, 1};
};

}  // namespace sw
