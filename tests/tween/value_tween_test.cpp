// Value tweens driven by explicit updates: timing, easing, loops, callbacks and the pool.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/tween/tween.h"

namespace sw {
namespace {

// Drives tweens with a bare TweenEngine, where each Update call hands in the time step, so timing
// can be checked without frames or a scene. Tween::To takes no engine and works on the current
// one, which is why the fixture owns a TweenEngine that exists before a test starts its first
// tween. An update reads the start value if the tween has not run yet, writes the new value, then
// runs the update callback and, at the end, the completion callback. The tests pin down that
// order, and what handles, kills and exceptions do in the middle of it.
class ValueTweenTest : public ::testing::Test {
 protected:
  // Captures the fixture, so several tweens made here in one test share `value` and the later
  // started one has the last word in an update.
  Tween FloatTo(float end, float duration) {
    return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }

  TweenEngine tweens;
  float value = 0;
};

TEST_F(ValueTweenTest, DefaultEaseIsOutQuadAndTheEndIsExact) {
  value = 0.1f;
  int completed = 0;
  Tween t = FloatTo(0.3f, 1.0f).OnComplete([&] { ++completed; });
  tweens.Update(0.5f);
  // Half time is 0.75 of the way under out-quad: 0.1 + 0.2 * 0.75 = 0.25.
  EXPECT_FLOAT_EQ(value, 0.1f + 0.2f * 0.75f);
  EXPECT_TRUE(t.active());
  tweens.Update(0.6f);
  // Compared exactly, although the updates add up to 1.1 s: the overshoot is cut off and the end
  // must be the given number, without the rounding that start plus difference could bring.
  EXPECT_EQ(value, 0.3f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t.active());
  tweens.Update(1.0f);
  EXPECT_EQ(completed, 1);
}

TEST_F(ValueTweenTest, StartValueIsReadAtTheFirstUpdate) {
  FloatTo(10, 1).SetEase(Ease::Linear);
  value = 4;  // changed after the tween was made, before it ran
  tweens.Update(0.5f);
  // Halfway from 4 to 10; a start value read when the tween was made would give 5.
  EXPECT_FLOAT_EQ(value, 7);
}

TEST_F(ValueTweenTest, IntCounterRoundsAndReportsEveryUpdate) {
  int counter = 100;
  std::vector<int> shown;
  bool done = false;
  Tween::To([&] { return counter; }, [&](int v) { counter = v; }, 200, 1.0f)
      .SetEase(Ease::Linear)
      .OnUpdate([&] { shown.push_back(counter); })
      .OnComplete([&] { done = true; });
  // Four steps make 1.04 s, so the last report is the end, 200, and not 204.
  for (int i = 0; i < 4; ++i)
    tweens.Update(0.26f);
  EXPECT_EQ(shown, (std::vector<int>{126, 152, 178, 200}));
  EXPECT_TRUE(done);
}

TEST_F(ValueTweenTest, ZeroDurationLandsAtTheNextUpdate) {
  value = -5;
  bool done = false;
  FloatTo(0, 0).OnComplete([&] { done = true; });
  EXPECT_EQ(value, -5);
  EXPECT_FALSE(done);
  tweens.Update(0);  // even a paused update lands it
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(done);
}

TEST_F(ValueTweenTest, PausedTimeHoldsTheTween) {
  FloatTo(10, 1).SetEase(Ease::Linear);
  tweens.Update(0.25f);
  for (int i = 0; i < 5; ++i)
    tweens.Update(0);
  EXPECT_FLOAT_EQ(value, 2.5f);
}

// `steps` are the time steps of successive updates; `expected` and `active` describe the tween
// after the last of them.
struct LoopCase {
  const char* name;
  int loops;
  LoopType type;
  std::vector<float> steps;
  float expected;
  bool active;
};

TEST_F(ValueTweenTest, Loops) {
  const LoopCase cases[] = {
      {"restart runs again from the start", 3, LoopType::Restart, {1.25f}, 2.5f, true},
      {"restart ends at the end", 3, LoopType::Restart, {1, 1, 1}, 10, false},
      {"yoyo comes back", 2, LoopType::Yoyo, {1.25f}, 7.5f, true},
      {"even yoyo ends at the start", 2, LoopType::Yoyo, {1, 1}, 0, false},
      {"odd yoyo ends at the end", 3, LoopType::Yoyo, {2.5f, 1}, 10, false},
      {"one step may pass several loops", 5, LoopType::Yoyo, {3.5f}, 5, true},
      {"endless yoyo keeps its direction", -1, LoopType::Yoyo, {1001.25f}, 7.5f, true},
      {"endless restart keeps going", -1, LoopType::Restart, {999, 0.5f}, 5, true},
  };
  // Each pass takes 1 s from 0 to 10. With yoyo, 3.5 s is three whole passes and half of the
  // fourth, which runs backwards, giving 5; 1001.25 s is a quarter into another backward pass,
  // giving 7.5.
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    value = 0;
    Tween t = FloatTo(10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    for (float dt : c.steps)
      tweens.Update(dt);
    EXPECT_NEAR(value, c.expected, 1e-3f);
    EXPECT_EQ(t.active(), c.active);
    // Some cases end with the tween still live, and it would go on writing `value` during the next
    // case.
    t.Kill();
  }
}

TEST_F(ValueTweenTest, CompletionCallbackCanChainTheNextTween) {
  // A pulse: each completed tween starts the next one towards the other end.
  std::vector<float> ends;
  // The callbacks hold `pulse` by reference, so it has to outlive the updates that run them; `end`
  // is copied because it is gone by then.
  std::function<void(float)> pulse = [&](float end) {
    ends.push_back(end);
    FloatTo(end, 0.5f).OnComplete([&pulse, end] { pulse(end == 2 ? 1 : 2); });
  };
  pulse(2);
  tweens.Update(0.5f);  // first completes and starts the second, which waits for the next update
  EXPECT_EQ(value, 2);
  EXPECT_EQ(tweens.liveCount(), 1);
  tweens.Update(0.25f);
  // The second tween read its start, 2, at this update and is 0.75 of the way to 1.
  EXPECT_FLOAT_EQ(value, 2 - 0.75f);
  tweens.Update(0.25f);
  EXPECT_EQ(ends, (std::vector<float>{2, 1, 2}));
}

TEST_F(ValueTweenTest, KilledTweensRunNoCallbacks) {
  int calls = 0;
  Tween t = FloatTo(10, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
  tweens.Update(0.5f);
  t.Kill();
  float held = value;
  tweens.Update(1);
  EXPECT_EQ(value, held);
  // The one call is from the update before the kill; the kill itself does not count as completion.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(t.active());
}

TEST_F(ValueTweenTest, KillFromOwnUpdateCallbackSkipsCompletion) {
  bool completed = false;
  // Declared ahead of the tween so that the callback can capture the handle, which is filled in
  // before the first update runs.
  Tween t;
  t = FloatTo(10, 1).OnUpdate([&] { t.Kill(); }).OnComplete([&] { completed = true; });
  // This step passes the end, so completion is due in the same update. The end value is written
  // before the update callback runs, and the kill made there still stops the completion.
  tweens.Update(2);
  EXPECT_EQ(value, 10);
  EXPECT_FALSE(completed);
}

TEST_F(ValueTweenTest, KillAllEndsOnlyTheTargetsTweens) {
  Object owner, other;
  float a = 0, b = 0, c = 0;
  bool called = false;
  Tween::To([&] { return a; }, [&](float v) { a = v; }, 1, 1).SetTarget(owner).OnComplete([&] {
    called = true;
  });
  Tween::To([&] { return b; }, [&](float v) { b = v; }, 1, 1).SetTarget(owner);
  Tween::To([&] { return c; }, [&](float v) { c = v; }, 1, 1).SetTarget(other);
  EXPECT_EQ(Tween::KillAll(owner), 2);
  tweens.Update(1);
  // The kill came before the first update, so neither of the owner's tweens has written anything.
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 1);
  EXPECT_FALSE(called);
}

TEST_F(ValueTweenTest, DestroyedOwnerEndsTheTweenQuietly) {
  auto owner = std::make_unique<Object>();
  struct Seen {
    int updates = 0;
  };
  auto seen = std::make_unique<Seen>();
  // The callback gets a plain pointer, so it does not keep the counter alive once `seen` is reset.
  Seen* raw = seen.get();
  Tween t = FloatTo(10, 1).SetTarget(*owner).OnUpdate([raw] { ++raw->updates; });
  tweens.Update(0.5f);
  EXPECT_EQ(raw->updates, 1);
  owner.reset();
  seen.reset();  // the callback's memory is gone too; the sanitizer build catches a touch
  // The owner has to be found dead before the callback is run, since the memory behind `raw` no
  // longer exists.
  tweens.Update(0.5f);
  EXPECT_FALSE(t.active());
  EXPECT_EQ(tweens.liveCount(), 0);
}

TEST_F(ValueTweenTest, KillUntargetedSparesLinkedTweens) {
  Object owner;
  Tween loose = FloatTo(10, 1);
  Tween linked = FloatTo(10, 1).SetTarget(owner);
  EXPECT_EQ(tweens.KillUntargeted(), 1);
  EXPECT_FALSE(loose.active());
  EXPECT_TRUE(linked.active());
}

TEST_F(ValueTweenTest, PhysicsTweensIgnoreFrameUpdates) {
  FloatTo(10, 1).SetEase(Ease::Linear).SetUpdate(UpdateMode::Physics);
  tweens.Update(0.5f, UpdateMode::Frame);
  EXPECT_EQ(value, 0);
  tweens.Update(0.5f, UpdateMode::Physics);
  EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(ValueTweenTest, UpdateModeCanChangeWhileRunning) {
  Tween t = FloatTo(10, 1).SetEase(Ease::Linear);
  tweens.Update(0.2f, UpdateMode::Frame);
  t.SetUpdate(UpdateMode::Physics);
  tweens.Update(0.2f, UpdateMode::Frame);  // leaves the frame list without moving
  // The frame update after the switch adds no time: 0.2 s gives 2, and the 0.3 s of physics time
  // carries on from there to 5.
  EXPECT_FLOAT_EQ(value, 2);
  tweens.Update(0.3f, UpdateMode::Physics);
  EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(ValueTweenTest, TweensOfTheSameValueRunInStartOrder) {
  FloatTo(10, 1).SetEase(Ease::Linear);
  FloatTo(-10, 1).SetEase(Ease::Linear);
  tweens.Update(0.5f);
  // The second starts from what the first just wrote (5), and writes last.
  EXPECT_FLOAT_EQ(value, 5 + (-15) * 0.5f);
}

TEST_F(ValueTweenTest, TweensOfMixedKindsAndEasesRunInStartOrderWhileOthersEnd) {
  // Four kinds of value (different plug state sizes) and two eases, interleaved; the log shows
  // the order of the writes, the values show each tween kept its own state as others left.
  std::vector<char> log;
  float f = 0, g = 0;
  int n = 0;
  Vector3 v;
  Tween::To([&] { return f; }, [&](float x) { f = x, log.push_back('f'); }, 10, 1)
      .SetEase(Ease::Linear);
  Tween::To([&] { return n; }, [&](int x) { n = x, log.push_back('n'); }, 100, 0.5f)
      .SetEase(Ease::Linear);
  Tween::To([&] { return g; }, [&](float x) { g = x, log.push_back('g'); }, 8, 2);
  Tween::To([&] { return v; }, [&](Vector3 x) { v = x, log.push_back('v'); }, Vector3{4, 0, 0}, 1)
      .SetEase(Ease::Linear);
  // Writes through the fixture's `value`, so it leaves no letter in the log. Its end in the first
  // update is the first gap the others must survive.
  Tween early = FloatTo(1, 0.25f);
  tweens.Update(0.25f);
  EXPECT_EQ(log, (std::vector<char>{'f', 'n', 'g', 'v'}));
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(early.active());
  log.clear();
  tweens.Update(0.25f);  // n completes
  tweens.Update(0.25f);
  // `n` still writes in the update that completes it and is missing from the next one.
  EXPECT_EQ(log, (std::vector<char>{'f', 'n', 'g', 'v', 'f', 'g', 'v'}));
  EXPECT_FLOAT_EQ(f, 7.5f);
  EXPECT_EQ(n, 100);
  // 0.75 s of 2 s is a progress of 0.375, and out-quad makes that 0.609375 of the way to 8, or
  // 4.875.
  EXPECT_FLOAT_EQ(g, 8 * (0.375f * (2 - 0.375f)));
  EXPECT_FLOAT_EQ(v.x, 3);
  EXPECT_EQ(tweens.liveCount(), 3);
}

TEST_F(ValueTweenTest, TweensKilledBehindAndBetweenUpdatesLeaveTheOthersInOrder) {
  // The lane closes up from the first tween that left; those before it and after it keep their
  // order and their own state whichever of them went, by a callback or between updates.
  std::vector<char> log;
  float values[5] = {};
  std::vector<Tween> started;
  for (int i = 0; i < 4; ++i) {
    // `i` is captured by value because the setters run after the loop has ended. The ends are 10,
    // 20, 30 and 40, so a tween that picked up another's state would show in the numbers.
    started.push_back(Tween::To([&values, i] { return values[i]; },
                                [&values, &log, i](float x) {
                                  values[i] = x;
                                  log.push_back(static_cast<char>('a' + i));
                                },
                                float(10 * (i + 1)), 1)
                          .SetEase(Ease::Linear));
  }
  Tween::To([&values] { return values[4]; },
            [&values, &log](float x) { values[4] = x, log.push_back('e'); }, 50, 0.25f)
      .OnComplete([&started] { started[1].Kill(); });  // behind it in the lane
  // The fifth tween completes here and kills the second, which has already written in this update;
  // that is why 'b' is still in the log.
  tweens.Update(0.25f);
  EXPECT_EQ(log, (std::vector<char>{'a', 'b', 'c', 'd', 'e'}));
  started[2].Kill();  // between updates
  log.clear();
  tweens.Update(0.25f);
  tweens.Update(0.25f);
  EXPECT_EQ(log, (std::vector<char>{'a', 'd', 'a', 'd'}));
  EXPECT_FLOAT_EQ(values[0], 7.5f);
  // Stopped after a quarter: 20 * 0.25 = 5, and likewise 30 * 0.25 = 7.5 for the third. The first
  // and fourth ran for 0.75 s and reach 7.5 and 30.
  EXPECT_FLOAT_EQ(values[1], 5);
  EXPECT_FLOAT_EQ(values[2], 7.5f);
  EXPECT_FLOAT_EQ(values[3], 30);
  EXPECT_EQ(tweens.liveCount(), 2);
}

TEST_F(ValueTweenTest, EaseAndLoopsCanChangeWhileRunning) {
  Tween t = FloatTo(10, 1);
  tweens.Update(0.5f);
  EXPECT_FLOAT_EQ(value, 7.5f);
  t.SetEase(Ease::InQuad);
  tweens.Update(0.25f);
  // A new ease applies to the time already run, not to a fresh start: 0.75 s under in-quad is
  // 0.5625 of the way, so the value drops from 7.5 to 5.625.
  EXPECT_FLOAT_EQ(value, 10 * 0.75f * 0.75f);
  t.SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  tweens.Update(0.5f);  // turns at the end and comes back a quarter
  EXPECT_FLOAT_EQ(value, 7.5f);
  t.SetLoops(-1, LoopType::Restart);  // the way back is the way forwards now
  tweens.Update(0.125f);
  // The time within the pass is kept at 0.25 + 0.125 = 0.375 s; read forwards that is 3.75, where
  // yoyo would have given 6.25.
  EXPECT_FLOAT_EQ(value, 3.75f);
}

TEST_F(ValueTweenTest, StaleHandleDoesNotReachTheRecordsNextTween) {
  Tween first = FloatTo(10, 0);
  tweens.Update(0);
  float other = 0;
  Tween second = Tween::To([&] { return other; }, [&](float v) { other = v; }, 4, 1);
  // `first` has completed, so its handle is stale: neither the kill nor the ease change may touch
  // the tween started after it.
  first.Kill();
  first.SetEase(Ease::InQuad);
  EXPECT_TRUE(second.active());
  tweens.Update(0.5f);
  // 0.75 of the way to 4; had the stale ease change got through, in-quad would give 1.
  EXPECT_FLOAT_EQ(other, 3);  // still out-quad
}

TEST_F(ValueTweenTest, CallbackCapturesAreReleasedWithTheTween) {
  auto token = std::make_shared<int>(0);
  FloatTo(1, 1).OnComplete([token] { ++*token; });
  // One reference is the test's own, the other is held by the stored callback; the tween's end
  // must drop the latter.
  EXPECT_EQ(token.use_count(), 2);
  tweens.Update(1);
  EXPECT_EQ(*token, 1);
  EXPECT_EQ(token.use_count(), 1);
}

TEST_F(ValueTweenTest, PoolIsReusedAcrossManyStarts) {
  for (int round = 0; round < 50; ++round) {
    for (int i = 0; i < 100; ++i)
      FloatTo(1, 0);
    // Ends the round's 100 tweens, since an update of no time is enough for zero durations. The
    // records are free again before the next round starts.
    tweens.Update(0);
  }
  EXPECT_EQ(tweens.liveCount(), 0);
  EXPECT_EQ(value, 1);
}

TEST_F(ValueTweenTest, MisuseIsRejectedWithAClearError) {
  EXPECT_THROW(FloatTo(1, -0.5f), std::invalid_argument);
  EXPECT_THROW(FloatTo(1, 1).SetLoops(0), std::invalid_argument);
  EXPECT_THROW(tweens.Update(-1), std::invalid_argument);
  Object owner;
  Tween t = FloatTo(1, 1).SetTarget(owner);
  // A tween takes its target once; even setting the same owner again is an error.
  EXPECT_THROW(t.SetTarget(owner), std::logic_error);
  // Updating from within an update is refused. The error leaves through the callback and the outer
  // Update, and the tween would raise it again on the next update, hence the KillAll before going
  // on.
  FloatTo(1, 1).OnUpdate([this] { tweens.Update(0); });
  EXPECT_THROW(tweens.Update(0.1f), std::logic_error);
  // The engine is still usable afterwards.
  tweens.KillAll();
  // Landing this tween shows that the engine no longer takes itself to be inside the update that
  // threw.
  FloatTo(7, 0);
  tweens.Update(0);
  EXPECT_EQ(value, 7);
}

TEST_F(ValueTweenTest, ThrowingCallbackLeavesTheOtherTweensRunning) {
  float other = 0;
  FloatTo(1, 0.5f).OnComplete([] { throw std::runtime_error("boom"); });
  Tween::To([&] { return other; }, [&](float v) { other = v; }, 8, 1).SetEase(Ease::Linear);
  EXPECT_THROW(tweens.Update(0.5f), std::runtime_error);
  // The end value was written before the completion callback threw.
  EXPECT_EQ(value, 1);
  EXPECT_EQ(other, 0) << "not reached before the throw";
  tweens.Update(0.5f);
  // The update cut short is not made up for: this tween has had 0.5 s, not 1 s, and stands at half
  // of 8.
  EXPECT_FLOAT_EQ(other, 4);
  EXPECT_EQ(tweens.liveCount(), 1) << "the thrower completed and is gone";
}

// Uses no fixture, because the fixture's own engine would already be current and the first check
// needs there to be none.
TEST(TweenEngineTest, NewestEngineIsCurrent) {
  EXPECT_THROW(TweenEngine::current(), std::logic_error);
  Object lonely;
  EXPECT_EQ(Tween::KillAll(lonely), 0) << "nothing to kill without an engine";
  TweenEngine outer;
  {
    TweenEngine inner;
    EXPECT_EQ(&TweenEngine::current(), &inner);
  }
  // Destroying the newer engine makes the older one current again.
  EXPECT_EQ(&TweenEngine::current(), &outer);
}

}  // namespace
}  // namespace sw
