/*
 * Walks from a transform up to the requested frame or the root, then combines local values and
 * chain identity on the way back down. PoseIn yields both, WalkChain the identity alone, and
 * either can leave the parent's result in a memo for the next sibling.
 */
#include "platform/physics/transform_chain.h"

namespace sw {
namespace {

Vector3 WorldScale(const Transform& t) {
  return t.parent() ? Vector3::Scale(WorldScale(*t.parent()), t.localScale()) : t.localScale();
}

}  // namespace

ChainPose PoseIn(const Transform& t, const Transform* frame, ParentMemo* memo) {
  if (&t == frame) return {{}, WorldScale(t), MixChain(0, &t), true};
  const Transform* parent = t.parent();
  if (parent == nullptr) {
    return {
        {t.localPosition(), t.localRotation()}, t.localScale(), MixChain(0, &t), frame == nullptr};
  }
  ChainPose p;
  if (memo && memo->parent == parent && memo->frame == frame && memo->posed) {
    p = memo->pose;
  } else {
    p = PoseIn(*parent, frame);
    if (memo) *memo = {parent, frame, p, true};
  }
  // Position comes first because it needs the parent's rotation and scale, which the next lines
  // overwrite. Unrotated parent at x 10, scale 2, child at 3: 16.
  p.pose.position = p.pose.TransformPoint(Vector3::Scale(p.scale, t.localPosition()));
  p.pose.rotation = p.pose.rotation * t.localRotation();
  p.scale = Vector3::Scale(p.scale, t.localScale());
  p.chain = MixChain(p.chain, &t);
  return p;
}

ChainId WalkChain(const Transform& t, const Transform* frame, ParentMemo* memo) {
  if (&t == frame) return {MixChain(0, &t), true};
  const Transform* parent = t.parent();
  if (parent == nullptr) return {MixChain(0, &t), frame == nullptr};
  ChainId up = WalkChain(*parent, frame, nullptr);
  if (memo) *memo = {parent, frame, {{}, {}, up.chain, up.found}, false};
  return {MixChain(up.chain, &t), up.found};
}

}  // namespace sw
