// Position, rotation and scale of a scene object relative to its parent, and the hierarchy.
// The world pose is kept from one read to the next and worked out again, from the parent's, only
// after this transform or one above it changed.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/engine/component.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace sw {

// A transform's children, in recycled memory like the objects themselves.
using ChildList = std::vector<Transform*, recycled::Allocator<Transform*>>;

// The watched transforms whose world pose, parent or object's layer changed since the watcher
// last took them, each listed once: the physics world pushes only those to its simulation
// instead of looking at every collider every step. A transform has one watch at most.
class TransformWatch {
 public:
  TransformWatch() = default;
  TransformWatch(const TransformWatch&) = delete;
  TransformWatch& operator=(const TransformWatch&) = delete;

  // Counted: the transform is watched until as many Unwatch calls. Lists it, to be looked at once.
  void Watch(Transform& t);
  void Unwatch(Transform& t);
  // Room to watch `count` transforms without growing the lists.
  void Reserve(std::size_t count);
  // The transforms listed since the last call, in the order they were listed; they are unlisted,
  // and the view holds until the next call.
  std::span<Transform* const> Take();

 private:
  friend class Transform;
  void List(Transform& t);
  void Forget(Transform& t);  // it goes away while listed

  std::vector<Transform*> listed_;
  std::vector<Transform*> taken_;
  std::size_t watched_ = 0;  // the lists never hold more, so they get room for them
};

class Transform final : public Component {
 public:
  ~Transform() override;

  [[nodiscard]] Vector3 position() const;
  void position(Vector3 world);
  [[nodiscard]] Vector3 localPosition() const { return localPosition_; }
  void localPosition(Vector3 v) {
    localPosition_ = v;
    Moved();
  }

  [[nodiscard]] Quaternion rotation() const;
  void rotation(Quaternion world);
  [[nodiscard]] Quaternion localRotation() const { return localRotation_; }
  void localRotation(Quaternion q) {
    localRotation_ = q.normalized();
    Moved();
  }
  [[nodiscard]] Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void eulerAngles(Vector3 e) { rotation(Quaternion::Euler(e)); }
  [[nodiscard]] Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void localEulerAngles(Vector3 e) {
    localRotation_ = Quaternion::Euler(e);
    Moved();
  }

  [[nodiscard]] Vector3 localScale() const { return localScale_; }
  void localScale(Vector3 s) {
    localScale_ = s;
    Moved();
  }
  // World scale, ignoring the skew that rotated non-uniform parents would add.
  [[nodiscard]] Vector3 lossyScale() const;

  [[nodiscard]] Vector3 forward() const { return rotation() * Vector3::forward(); }
  void forward(Vector3 dir) { rotation(Quaternion::LookRotation(dir)); }
  [[nodiscard]] Vector3 up() const { return rotation() * Vector3::up(); }
  [[nodiscard]] Vector3 right() const { return rotation() * Vector3::right(); }

  [[nodiscard]] Transform* parent() const { return parent_; }
  // With worldPositionStays the world pose is kept; otherwise the local pose is.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  [[nodiscard]] int childCount() const { return static_cast<int>(children_.size()); }
  [[nodiscard]] Transform* GetChild(int index) const;
  [[nodiscard]] const ChildList& children() const { return children_; }
  // Room for `count` more children, so parenting that many in play allocates nothing.
  void ReserveChildren(int count) {
    if (count > 0) children_.reserve(children_.size() + static_cast<size_t>(count));
  }
  [[nodiscard]] int GetSiblingIndex() const;
  Transform& root();
  [[nodiscard]] bool IsChildOf(const Transform& ancestor) const;

  [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;
  [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;
  [[nodiscard]] Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  [[nodiscard]] Vector3 InverseTransformDirection(Vector3 world) const {
    return Quaternion::Inverse(rotation()) * world;
  }
  // Moves by `delta`, in world axes or in the object's own axes.
  void Translate(Vector3 delta, bool inWorldSpace = false);
  // Turns by Euler angles about the object's own axes.
  void Rotate(Vector3 euler);
  void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up());

 private:
  friend class GameObject;
  friend class ObjectFactory;
  friend class Engine;
  friend class TransformWatch;
  void DetachChild(Transform* child);
  // The local pose or the parent changed: this world pose and those below are out of date.
  // (Out of date here means out of date below too, so the walk stops at one that already is.)
  void Moved();
  // Something its watch looks at changed (the pose, the parent, the object's layer).
  void Changed() {
    if (watch_ && !listed_) watch_->List(*this);
  }
  // Works the world pose out from the parent's, after bringing the parent's up to date.
  void UpdateWorld() const;

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  ChildList children_;
  mutable Vector3 worldPosition_;
  mutable Quaternion worldRotation_;
  mutable Vector3 worldScale_{1, 1, 1};
  mutable bool worldStale_ = false;
  bool listed_ = false;  // in its watch's list
  int watchers_ = 0;
  TransformWatch* watch_ = nullptr;
};

}  // namespace sw
