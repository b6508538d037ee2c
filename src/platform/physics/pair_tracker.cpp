/*
 * Turns the samples of touching pairs into start and stop events by comparing them with the pairs
 * of the previous update. Both lists are sorted by key, so Update merges them in one pass. The
 * pairs seen now become active_ for the next call, and the contact spans in the events point into
 * points_, which that call clears.
 */
#include "platform/physics/pair_tracker.h"

#include <algorithm>

namespace sw {
namespace {

PairEventKind EndKind(const PairKey& key) {
  return key.trigger ? PairEventKind::TriggerExit : PairEventKind::ContactEnd;
}

}  // namespace

PairEvent PairTracker::Began(const Sample* first, const Sample* last) {
  PairEvent e;
  e.a = first->key.a;
  e.b = first->key.b;
  e.kind = first->key.trigger ? PairEventKind::TriggerEnter : PairEventKind::ContactBegin;
  if (!first->key.trigger) {
    std::size_t start = points_.size();
    // The samples of one pair are adjacent after sorting, so its points form one unbroken stretch
    // of points_.
    for (const Sample* s = first; s != last; ++s)
      points_.push_back(s->point);
    e.contacts = std::span(points_).subspan(start);
  }
  return e;
}

void PairTracker::Update(std::vector<Sample>& touching, std::vector<PairEvent>& out) {
  std::sort(touching.begin(), touching.end(),
            [](const Sample& x, const Sample& y) { return x.key < y.key; });
  next_.clear();
  begins_.clear();
  points_.clear();
  points_.reserve(touching.size());  // so the spans handed out stay where they point
  auto old = active_.begin();
  for (auto run = touching.begin(); run != touching.end();) {
    auto runEnd =
        std::find_if(run, touching.end(), [&](const Sample& s) { return s.key != run->key; });
    // Old keys that sort before the current one were not sampled again and have ended. With 1-2
    // and 1-3 active and 1-3 and 2-3 touching, 1-2 ends, 1-3 stays silent and 2-3 begins.
    for (; old != active_.end() && *old < run->key; ++old) {
      out.push_back(PairEvent{EndKind(*old), old->a, old->b, {}, {}});
    }
    if (old != active_.end() && *old == run->key) {
      ++old;
    } else {
      begins_.push_back(Began(&*run, &*run + (runEnd - run)));
    }
    next_.push_back(run->key);
    run = runEnd;
  }
  for (; old != active_.end(); ++old)
    out.push_back(PairEvent{EndKind(*old), old->a, old->b, {}, {}});
  // Begins follow all ends, so a pair whose trigger flag switched leaves its old kind before
  // entering the new one.
  for (PairEvent& e : begins_)
    out.push_back(std::move(e));
  // Swapping keeps both buffers' capacity. Runs were visited in key order, so active_ stays
  // sorted, as the merge and lower_bound need.
  active_.swap(next_);
}

void PairTracker::Reserve(std::size_t pairs, std::size_t points) {
  active_.reserve(pairs);
  next_.reserve(pairs);
  begins_.reserve(pairs);
  points_.reserve(points);
}

void PairTracker::Forget(ColliderId id) {
  // Drops the pairs without an end event; erasing keeps the rest in order.
  std::erase_if(active_, [id](const PairKey& k) { return k.a == id || k.b == id; });
}

void PairTracker::Forget(const PairKey& key) {
  auto it = std::lower_bound(active_.begin(), active_.end(), key);
  if (it != active_.end() && *it == key) active_.erase(it);
}

}  // namespace sw
