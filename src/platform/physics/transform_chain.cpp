#include "platform/physics/transform_chain.h"

#include <cstdint>

namespace sw {
namespace {

std::size_t Mix(std::size_t chain, const Transform* t) {
  // 64-bit multiply then folded to size_t, which is 32 bits on the web.
  std::uint64_t mixed = (chain ^ reinterpret_cast<std::uintptr_t>(t)) * 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(mixed ^ (mixed >> 32));
}

Vector3 WorldScale(const Transform& t) {
  return t.parent() ? Vector3::Scale(WorldScale(*t.parent()), t.localScale()) : t.localScale();
}

}  // namespace

ChainPose PoseIn(const Transform& t, const Transform* frame, ParentMemo* memo) {
  if (&t == frame) return {{}, WorldScale(t), Mix(0, &t), true};
  const Transform* parent = t.parent();
  if (parent == nullptr) {
    return {{t.localPosition(), t.localRotation()}, t.localScale(), Mix(0, &t), frame == nullptr};
  }
  ChainPose p;
  if (memo && memo->parent == parent && memo->frame == frame && memo->posed) {
    p = memo->pose;
  } else {
    p = PoseIn(*parent, frame);
    if (memo) *memo = {parent, frame, p, true};
  }
  p.pose.position = p.pose.TransformPoint(Vector3::Scale(p.scale, t.localPosition()));
  p.pose.rotation = p.pose.rotation * t.localRotation();
  p.scale = Vector3::Scale(p.scale, t.localScale());
  p.chain = Mix(p.chain, &t);
  return p;
}

ChainId ChainOf(const Transform& t, const Transform* frame, ParentMemo* memo) {
  if (&t == frame) return {Mix(0, &t), true};
  const Transform* parent = t.parent();
  if (parent == nullptr) return {Mix(0, &t), frame == nullptr};
  ChainId up;
  if (memo && memo->parent == parent && memo->frame == frame) {
    up = {memo->pose.chain, memo->pose.found};
  } else {
    up = ChainOf(*parent, frame);
    if (memo) *memo = {parent, frame, {{}, {}, up.chain, up.found}, false};
  }
  return {Mix(up.chain, &t), up.found};
}

}  // namespace sw
