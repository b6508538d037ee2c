/*
 * Feeds PairTracker the touching pairs of successive steps and checks the begin and end events it
 * derives by comparing a step with the one before. The tracker carries the pairs between calls, so
 * the order of the steps in a test matters. StepPairs turns a step's events into short text, while
 * tests that need kinds or contact points read the events themselves.
 */
#include "platform/physics/pair_tracker.h"

#include <gtest/gtest.h>

#include <string>

namespace sw {
namespace {

using Sample = PairTracker::Sample;

// The key puts the two ids in order, so Touch(5, 2) and Touch(2, 5) are the same pair, reported as
// 2/5.
Sample Touch(ColliderId x, ColliderId y, bool trigger = true) {
  return Sample{PairKey::Of(x, y, trigger), {}};
}

// "+1/2" begins the pair (1, 2), "-1/2" ends it.
std::string Describe(const std::vector<PairEvent>& events) {
  std::string s;
  for (const PairEvent& e : events) {
    bool begin = e.kind == PairEventKind::TriggerEnter || e.kind == PairEventKind::ContactBegin;
    s += (s.empty() ? "" : " ") + std::string(begin ? "+" : "-") + std::to_string(e.a) + "/" +
         std::to_string(e.b);
  }
  return s;
}

std::string StepPairs(PairTracker& tracker, std::vector<Sample> step) {
  std::vector<PairEvent> events;
  tracker.Update(step, events);
  return Describe(events);
}

TEST(PairTrackerTest, ReportsEachChangeOnceEndsFirstInPairOrder) {
  PairTracker t;
  EXPECT_EQ(StepPairs(t, {Touch(5, 2), Touch(1, 3), Touch(2, 5)}), "+1/3 +2/5");
  // A swapped order and a repeated sample change nothing, so no event comes.
  EXPECT_EQ(StepPairs(t, {Touch(2, 5), Touch(3, 1), Touch(2, 5)}), "");
  EXPECT_EQ(StepPairs(t, {Touch(4, 1), Touch(2, 5)}), "-1/3 +1/4");
  EXPECT_EQ(StepPairs(t, {}), "-1/4 -2/5");
  EXPECT_EQ(StepPairs(t, {}), "");
}

// The trigger flag is part of the key: the same two colliders touching in another way are a
// different pair.
TEST(PairTrackerTest, SwitchingKindEndsOneAndBeginsTheOther) {
  PairTracker t;
  StepPairs(t, {Touch(1, 2, false)});
  std::vector<Sample> step{Touch(1, 2, true)};
  std::vector<PairEvent> events;
  t.Update(step, events);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, PairEventKind::ContactEnd);
  EXPECT_EQ(events[1].kind, PairEventKind::TriggerEnter);
}

TEST(PairTrackerTest, ContactBeginCarriesEveryPointOfThePair) {
  PairTracker t;
  Sample p = Touch(1, 2, false), q = Touch(1, 2, false), other = Touch(1, 3, false);
  p.point.point = {1, 0, 0};
  q.point.point = {2, 0, 0};
  // The pair's two samples are split by another pair, so points must be gathered by key and not by
  // adjacency.
  std::vector<Sample> step{p, other, q};
  std::vector<PairEvent> events;
  t.Update(step, events);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].b, 2u);
  ASSERT_EQ(events[0].contacts.size(), 2u);
  // The sum, 1 + 2, leaves the order of the points open.
  EXPECT_EQ(events[0].contacts[0].point.x + events[0].contacts[1].point.x, 3.0f);
  EXPECT_EQ(events[1].contacts.size(), 1u);
}

TEST(PairTrackerTest, ForgottenColliderEndsWithoutEvents) {
  PairTracker t;
  StepPairs(t, {Touch(1, 2), Touch(2, 3), Touch(3, 4)});
  // Drops 1/2 and 2/3 and leaves 3/4, which then continues without a new begin.
  t.Forget(2);
  EXPECT_EQ(t.active().size(), 1u);
  EXPECT_EQ(StepPairs(t, {Touch(3, 4)}), "");
}

}  // namespace
}  // namespace sw
