/*
 * Keeps the hierarchy and works out world poses on demand. A setter changes the local pose and
 * calls Moved, which marks this transform and those below it as stale and lists the watched ones;
 * the next read of a world value runs UpdateWorld, which first refreshes stale parents.
 * TransformWatch gathers the listed transforms until its owner calls Take.
 */
#include "platform/engine/transform.h"

#include <algorithm>

#include "platform/engine/game_object.h"

namespace sw {

// The watch holds plain pointers, so a listed transform must be removed before it goes.
Transform::~Transform() {
  if (watch_ && listed_) watch_->Forget(*this);
}

// A watched transform is listed as it goes out of date, so one that already is was listed then
// (or looked at by its watcher since, which brought it up to date).
void Transform::Moved() {
  if (worldStale_) return;
  worldStale_ = true;
  Changed();
  for (Transform* child : children_)
    child->Moved();
}

void Transform::UpdateWorld() const {
  worldStale_ = false;
  if (!parent_) {
    worldPosition_ = localPosition_;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
    return;
  }
  if (parent_->worldStale_) parent_->UpdateWorld();
  // With an unrotated parent at x 10 and scale 2, a local x of 3 gives a world x of 16.
  worldPosition_ = parent_->TransformPoint(localPosition_);
  worldRotation_ = (parent_->worldRotation_ * localRotation_).normalized();
  worldScale_ = Vector3::Scale(parent_->worldScale_, localScale_);
}

Vector3 Transform::position() const {
  if (worldStale_) UpdateWorld();
  return worldPosition_;
}

void Transform::position(Vector3 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
  Moved();
}

Quaternion Transform::rotation() const {
  if (worldStale_) UpdateWorld();
  return worldRotation_;
}

void Transform::rotation(Quaternion world) {
  world = world.normalized();
  localRotation_ =
      parent_ ? (Quaternion::Inverse(parent_->rotation()) * world).normalized() : world;
  Moved();
}

Vector3 Transform::lossyScale() const {
  if (worldStale_) UpdateWorld();
  return worldScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 s = lossyScale();
  Vector3 v = Quaternion::Inverse(rotation()) * (world - position());
  // An axis scaled to 0 cannot be undone, so it gives 0 instead of a division by zero.
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

// The length of `delta` is in world units either way: 2 along the object's own x moves it 2, even
// under a parent scaled by 3.
void Transform::Translate(Vector3 delta, bool inWorldSpace) {
  position(position() + (inWorldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(Vector3 euler) {
  localRotation_ = (localRotation_ * Quaternion::Euler(euler)).normalized();
  Moved();
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
  Vector3 dir = worldPoint - position();
  // At the point itself there is no direction to look in, so the rotation stays.
  if (dir.sqrMagnitude() > 0) rotation(Quaternion::LookRotation(dir, worldUp));
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_)
    t = t->parent_;
  return *t;
}

// A transform counts as its own child here, and SetParent relies on that to refuse a transform as
// its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

void Transform::DetachChild(Transform* child) {
  children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
  // Read before the parent changes, as they depend on it. Reading also clears worldStale_, without
  // which the Moved below would return early and list nothing.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  bool wasActive = gameObject().activeInHierarchy();
  if (parent_) parent_->DetachChild(this);
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  Moved();
  if (worldPositionStays) {
    position(worldPos);
    rotation(worldRot);
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5.
    localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    Moved();
  }
  gameObject().HierarchyActivityChanged(wasActive);
}

void TransformWatch::Watch(Transform& t) {
  if (t.watchers_++ == 0) {
    t.watch_ = this;
    // Growing to twice the count spaces out the allocations: the first transform makes room for 2,
    // the third for 6.
    if (++watched_ > listed_.capacity()) Reserve(2 * watched_);
  }
  t.Changed();
}

// Both lists need the room because Take swaps them.
void TransformWatch::Reserve(std::size_t count) {
  listed_.reserve(count);
  taken_.reserve(count);
}

void TransformWatch::Unwatch(Transform& t) {
  if (t.watch_ != this || --t.watchers_ > 0) return;
  if (t.listed_) Forget(t);
  t.watch_ = nullptr;
  --watched_;
}

// The swap reuses both buffers. The caller should read the world pose of each transform it takes:
// until that clears worldStale_, further moves stop early in Moved and do not list it again.
std::span<Transform* const> TransformWatch::Take() {
  taken_.swap(listed_);
  listed_.clear();
  for (Transform* t : taken_)
    t->listed_ = false;
  return taken_;
}

void TransformWatch::List(Transform& t) {
  t.listed_ = true;
  listed_.push_back(&t);
}

void TransformWatch::Forget(Transform& t) {
  std::erase(listed_, &t);
  std::erase(taken_, &t);
  t.listed_ = false;
}

}  // namespace sw
