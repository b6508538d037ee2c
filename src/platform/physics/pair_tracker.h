// Turns the pairs seen touching in each step into begin and end events, once per change: a pair
// that keeps touching reports nothing, one that appears begins, one that disappears ends.
#pragma once

#include <vector>

#include "platform/physics/pair_events.h"

namespace sw {

class PairTracker {
 public:
  // One touching point of a pair as the narrow phase saw it; a pair may come many times.
  struct Sample {
    PairKey key;
    ContactPoint point;  // oriented for key.a; ignored for trigger pairs
  };

  // `touching` holds this step's samples in any order (sorted in place). Appends the ends, then
  // the begins, each in pair order, so the same scene always reports in the same order. The
  // begins' contact points stay valid until the next update.
  void Update(std::vector<Sample>& touching, std::vector<PairEvent>& out);

  // Room for `pairs` touching pairs and `points` contact points of pairs that begin at once.
  // Like an update, it may move the begins' contact points.
  void Reserve(std::size_t pairs, std::size_t points);

  // Drops every pair of a collider that no longer exists, without events.
  void Forget(ColliderId id);
  // Drops one pair without events; if it still touches at the next update, it begins anew.
  void Forget(const PairKey& key);

  [[nodiscard]] const std::vector<PairKey>& active() const { return active_; }

 private:
  PairEvent Began(const Sample* first, const Sample* last);

  std::vector<PairKey> active_;  // sorted
  std::vector<PairKey> next_;
  std::vector<PairEvent> begins_;
  std::vector<ContactPoint> points_;  // the begins' contact points, for one step
};

}  // namespace sw
