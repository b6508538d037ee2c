/*
 * Checks the easing curves through Evaluate, which maps a time from 0 to 1 to a progress value.
 * Every curve is held to its end points, then chosen ones to exact values, to overshoot or to
 * never falling.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  // The cast needs the Ease values to run from 0 to kEaseCount - 1 without gaps.
  for (int i = 0; i < kEaseCount; ++i) {
    SCOPED_TRACE(i);
    auto ease = static_cast<Ease>(i);
    EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-3f);
    EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-3f);
  }
}

TEST(EaseTest, KnownPoints) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // Each value follows from its formula: InQuad at 0.5 is 0.5 * 0.5 = 0.25, and OutQuad mirrors it
  // as 1 - 0.25 = 0.75. OutSine at 1/3 is the sine of 30 degrees, 0.5.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutCubic, 0.5f, 0.5f},
      {Ease::OutQuart, 0.5f, 0.9375f},  {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutSine, 1 / 3.0f, 0.5f},
      {Ease::InExpo, 0.5f, 1 / 32.0f},  {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InOutBounce, 0.5f, 0.5f},  {Ease::InOutElastic, 0.5f, 0.5f},
      {Ease::InOutCirc, 0.5f, 0.5f},    {Ease::InOutBack, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f);
  }
}

TEST(EaseTest, BackAndElasticOvershoot) {
  // A curve that stayed within 0 and 1 would leave the dip at 0 and the peak at no more than 1,
  // failing both checks.
  float peak = 0, dip = 0;
  for (int i = 0; i <= 100; ++i) {
    peak = std::max(peak, Evaluate(Ease::OutBack, i / 100.0f));
    dip = std::min(dip, Evaluate(Ease::InElastic, i / 100.0f));
  }
  EXPECT_GT(peak, 1.05f);
  EXPECT_LT(dip, -0.02f);
}

TEST(EaseTest, MonotonicCurvesNeverGoBack) {
  const Ease monotonic[] = {Ease::Linear,   Ease::InSine,    Ease::OutQuad, Ease::InOutCubic,
                            Ease::OutQuint, Ease::InOutExpo, Ease::OutCirc};
  for (Ease e : monotonic) {
    SCOPED_TRACE(static_cast<int>(e));
    // Starts at 1 because each sample is compared with the one before: first 0.01 with 0, last 1
    // with 0.99. Equal neighbours pass, so flat stretches are allowed.
    for (int i = 1; i <= 100; ++i)
      EXPECT_GE(Evaluate(e, i / 100.0f), Evaluate(e, (i - 1) / 100.0f));
  }
}

}  // namespace
}  // namespace sw
