// Tweens of a transform's local pose, which only transforms have.
#include "platform/engine/transform.h"
#include "platform/tween/tween.h"

namespace sw {
namespace {

// The plugs here hold no data, which lets plug::Axis build one on the spot as Whole{} for each
// read and write.
struct LocalPosition {
  using Target = Transform;
  using Value = Vector3;
  Vector3 Get(const Transform& t) const { return t.localPosition(); }
  void Set(Transform& t, Vector3 v) const { t.localPosition(v); }
};

struct LocalRotation {
  using Target = Transform;
  using Value = Quaternion;
  Quaternion Get(const Transform& t) const { return t.localRotation(); }
  void Set(Transform& t, Quaternion q) const { t.localRotation(q); }
};

struct LocalScale {
  using Target = Transform;
  using Value = Vector3;
  Vector3 Get(const Transform& t) const { return t.localScale(); }
  void Set(Transform& t, Vector3 v) const { t.localScale(v); }
};

}  // namespace

Tween Tween::LocalMove(Transform& t, Vector3 end, float duration) {
  return Animate(t, LocalPosition{}, end, duration);
}

Tween Tween::LocalMoveX(Transform& t, float end, float duration) {
  // Axis re-reads the whole vector at each write and replaces one component: (1, 2, 3) with x set
  // to 5 becomes (5, 2, 3). Tweens of different axes can therefore run together on one transform,
  // while LocalMove writes all three.
  return Animate(t, plug::Axis<LocalPosition>{0}, end, duration);
}

Tween Tween::LocalMoveY(Transform& t, float end, float duration) {
  return Animate(t, plug::Axis<LocalPosition>{1}, end, duration);
}

Tween Tween::LocalMoveZ(Transform& t, float end, float duration) {
  return Animate(t, plug::Axis<LocalPosition>{2}, end, duration);
}

Tween Tween::LocalRotate(Transform& t, Vector3 eulerAngles, float duration) {
  // The angles become one end orientation when the tween is made, so adding a full turn to an
  // angle adds no extra spin.
  return Animate(t, LocalRotation{}, Quaternion::Euler(eulerAngles), duration);
}

Tween Tween::Scale(Transform& t, Vector3 end, float duration) {
  return Animate(t, LocalScale{}, end, duration);
}

Tween Tween::Scale(Transform& t, float end, float duration) {
  // The Vector3 argument selects the overload above; an end of 2 becomes (2, 2, 2).
  return Scale(t, Vector3{end, end, end}, duration);
}

}  // namespace sw
