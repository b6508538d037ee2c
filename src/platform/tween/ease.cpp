/*
 * Turns linear tween progress into eased progress, one formula per curve. Evaluate picks the
 * formula by enumerator and hands the longer ones to the helpers above it. In-out curves run an
 * "in" shape at half size up to t = 0.5 and an "out" shape after it, so both halves must meet at
 * 0.5.
 */
#include "platform/tween/ease.h"

#include <cmath>

#include "platform/math/functions.h"

namespace sw {
namespace {

constexpr float kPiF = 3.14159265358979323846f;
// Overshoot of the back curves (about 10 %).
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal steepness, each shifted to its own low point. The offsets make
// neighbours meet at 1: at t = 1/d the first gives n/d² = 1, and the second gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InElastic(float t) {
  // The ends are returned exactly because the formula misses 0: at t = 0 it gives about -0.0005,
  // as 2^-10 is not zero.
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  return -Exp2(10 * t - 10) * Sin((t * 10 - 10.75f) * (2 * kPiF / 3));
}

float OutElastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  return Exp2(-10 * t) * Sin((t * 10 - 0.75f) * (2 * kPiF / 3)) + 1;
}

float InOutElastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  // At t = 0.5 the sine is -1, so both branches below give 0.5 and the curve has no jump.
  float s = Sin((20 * t - 11.125f) * (2 * kPiF / 4.5f));
  return t < 0.5f ? -(Exp2(20 * t - 10) * s) / 2 : Exp2(-20 * t + 10) * s / 2 + 1;
}

float InOutExpo(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  return t < 0.5f ? Exp2(20 * t - 10) / 2 : (2 - Exp2(-20 * t + 10)) / 2;
}

// "Out" of a power curve: 1 - (1 - t)^n.
float OutPower(float t, int n) {
  float u = 1 - t, p = u;
  // p starts with one factor, so n - 1 rounds remain: t = 0.5, n = 3 gives 1 - 0.125 = 0.875.
  for (int i = 1; i < n; ++i)
    p *= u;
  return 1 - p;
}

float InPower(float t, int n) {
  float p = t;
  for (int i = 1; i < n; ++i)
    p *= t;
  return p;
}

float InOutPower(float t, int n) {
  // For n = 2, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 0.5 + 0.75 / 2 = 0.875.
  return t < 0.5f ? InPower(2 * t, n) / 2 : 0.5f + OutPower(2 * t - 1, n) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - Cos(t * kPiF / 2);
    case Ease::OutSine:
      return Sin(t * kPiF / 2);
    case Ease::InOutSine:
      return -(Cos(kPiF * t) - 1) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      // Eased in the header inlines this same formula, so the two must change together.
      return t * (2 - t);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return InPower(t, 5);
    case Ease::OutQuint:
      return OutPower(t, 5);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InExpo:
      return t <= 0 ? 0.0f : Exp2(10 * t - 10);
    case Ease::OutExpo:
      return t >= 1 ? 1.0f : 1 - Exp2(-10 * t);
    case Ease::InOutExpo:
      return InOutExpo(t);
    case Ease::InCirc:
      // The circle curves need t within [0, 1]: past 1 this root's argument turns negative and the
      // result is NaN.
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1) / 2;
    case Ease::InBack:
      // Dips below 0 before rising: t = 0.5 gives about -0.088.
      return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + u * u * ((kBack + 1) * u + kBack);
    }
    case Ease::InOutBack: {
      float u = 2 * t;
      if (u < 1) return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
      u -= 2;
      return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
    }
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return OutElastic(t);
    case Ease::InOutElastic:
      return InOutElastic(t);
    case Ease::InBounce:
      // The out curve turned about its centre, here and in the first half of InOutBounce.
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value that matches no enumerator, which then eases linearly.
  return t;
}

}  // namespace sw
