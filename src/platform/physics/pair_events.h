// What the simulation reports after a step: pairs of colliders that started or stopped touching.
#pragma once

#include <compare>
#include <cstdint>
#include <span>

#include "platform/math/vector3.h"

namespace sw {

using ColliderId = std::uint32_t;

enum class PairEventKind { TriggerEnter, TriggerExit, ContactBegin, ContactEnd };

// One point of a solid contact; `normal` points from collider b towards collider a of the pair.
struct ContactPoint {
  Vector3 point;
  Vector3 normal;
  float separation = 0;  // negative while the shapes overlap
};

// A pair of colliders, the one created first as `a`; a pair is a trigger pair when either
// collider is a trigger, so switching a collider's trigger flag ends one kind and begins the other.
struct PairKey {
  ColliderId a = 0, b = 0;
  bool trigger = false;

  [[nodiscard]] static PairKey Of(ColliderId x, ColliderId y, bool trigger) {
    return x < y ? PairKey{x, y, trigger} : PairKey{y, x, trigger};
  }
  auto operator<=>(const PairKey&) const = default;
};

struct PairEvent {
  PairEventKind kind = PairEventKind::TriggerEnter;
  ColliderId a = 0, b = 0;
  // ContactBegin only; the points stay where they are until the next step.
  std::span<const ContactPoint> contacts;
  Vector3 relativeVelocity;  // ContactBegin only: velocity of b as seen from a
};

}  // namespace sw
