// Our own transcendental functions: known values to the bit, bounds against the C library's
// double functions over whole ranges, and the special values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "platform/math/functions.h"

namespace sw {
namespace {

using Fn = float (*)(float, float);
// Wrappers that give every function the one signature Fn, so that a single table and loop can run
// them all. Functions of one argument ignore the second. None of the lambdas captures anything,
// which is what lets them convert to plain function pointers.
const Fn kSin = [](float x, float) { return Sin(x); };
const Fn kCos = [](float x, float) { return Cos(x); };
const Fn kAsin = [](float x, float) { return Asin(x); };
const Fn kAcos = [](float x, float) { return Acos(x); };
const Fn kAtan2 = [](float y, float x) { return Atan2(y, x); };
const Fn kExp2 = [](float x, float) { return Exp2(x); };
const Fn kTan = [](float x, float) { return Tan(x); };
const Fn kAtan = [](float x, float) { return Atan(x); };
const Fn kExp = [](float x, float) { return Exp(x); };
const Fn kLog = [](float x, float) { return Log(x); };
const Fn kPow = [](float x, float y) { return Pow(x, y); };

// One row of the exact-value table; rows for functions of one argument put 0 in b.
struct Known {
  const char* name;
  Fn f;
  float a, b;      // the argument(s); Atan2 takes (a, b) = (y, x)
  float expected;  // the exact value rounded to the nearest float
};

// Floats between a and b, counted in units of the last place (same sign only).
int64_t UlpsApart(float a, float b) {
  // Copying the bytes reads the float's bits without breaking the aliasing rules. Neighbouring
  // floats of one sign have neighbouring bit patterns: 1.0f is 0x3F800000 and the next float up is
  // 0x3F800001, so they are 1 apart.
  int32_t ia = 0, ib = 0;
  std::memcpy(&ia, &a, sizeof a);
  std::memcpy(&ib, &b, sizeof b);
  // Widened before subtracting, because the difference can overflow 32 bits: the patterns of 1.0f
  // and -1.0f lie exactly 2^31 apart.
  return std::llabs(static_cast<int64_t>(ia) - ib);
}

// The same bits on every build: the correctly rounded float (worked out to 200 bits).
TEST(FunctionsTest, KnownValuesToTheBit) {
  // Besides ordinary values, the rows reach the hard spots: 123456 is thousands of turns for Sin
  // and Cos, 1e-20 is so small that the sine equals its argument, and Exp2(-140.3) lands among the
  // subnormals, where few bits are left (416 steps of 2^-149).
  const Known cases[] = {
      {"Sin", kSin, 0.5f, 0, 0.47942555f},
      {"Cos", kCos, 0.5f, 0, 0.87758255f},
      {"Sin", kSin, 1.0f, 0, 0.84147096f},
      {"Cos", kCos, 1.0f, 0, 0.5403023f},
      {"Sin", kSin, 2.0f, 0, 0.9092974f},
      {"Cos", kCos, 2.0f, 0, -0.41614684f},
      {"Sin", kSin, 3.0f, 0, 0.14112f},
      {"Cos", kCos, 3.0f, 0, -0.9899925f},
      {"Sin", kSin, -2.5f, 0, -0.5984721f},
      {"Cos", kCos, -2.5f, 0, -0.8011436f},
      {"Sin", kSin, 10.0f, 0, -0.5440211f},
      {"Cos", kCos, 10.0f, 0, -0.8390715f},
      {"Sin", kSin, 100.0f, 0, -0.50636566f},
      {"Cos", kCos, 100.0f, 0, 0.8623189f},
      {"Sin", kSin, 1000.0f, 0, 0.82687956f},
      {"Cos", kCos, 1000.0f, 0, 0.56237906f},
      {"Sin", kSin, 123456.0f, 0, -0.7402834f},
      {"Cos", kCos, 123456.0f, 0, -0.67229486f},
      {"Sin", kSin, 0.001f, 0, 0.0009999999f},
      {"Cos", kCos, 0.001f, 0, 0.9999995f},
      {"Sin", kSin, 1e-20f, 0, 1e-20f},
      {"Cos", kCos, 1e-20f, 0, 1.0f},
      {"Asin", kAsin, 0.25f, 0, 0.25268024f},
      {"Acos", kAcos, 0.25f, 0, 1.3181161f},
      {"Asin", kAsin, -0.5f, 0, -0.5235988f},
      {"Acos", kAcos, -0.5f, 0, 2.0943952f},
      {"Asin", kAsin, 0.9f, 0, 1.1197695f},
      {"Acos", kAcos, 0.9f, 0, 0.45102686f},
      {"Asin", kAsin, 0.999f, 0, 1.5260715f},
      {"Acos", kAcos, 0.999f, 0, 0.0447248f},
      {"Asin", kAsin, -0.999999f, 0, -1.5693728f},
      {"Acos", kAcos, -0.999999f, 0, 3.1401691f},
      {"Atan2", kAtan2, 1.0f, 1.0f, 0.7853982f},
      {"Atan2", kAtan2, 1.0f, -2.0f, 2.6779451f},
      {"Atan2", kAtan2, -3.0f, -1.0f, -1.8925469f},
      {"Atan2", kAtan2, -0.5f, 4.0f, -0.124354996f},
      {"Atan2", kAtan2, 1e-30f, 1.0f, 1e-30f},
      {"Atan2", kAtan2, 5.0f, 1e-30f, 1.5707964f},
      {"Exp2", kExp2, 0.5f, 0, 1.4142135f},
      {"Exp2", kExp2, -0.5f, 0, 0.70710677f},
      {"Exp2", kExp2, 0.1f, 0, 1.0717734f},
      {"Exp2", kExp2, 3.3f, 0, 9.849155f},
      {"Exp2", kExp2, -7.25f, 0, 0.0065695033f},
      {"Exp2", kExp2, 20.5f, 0, 1482910.4f},
      {"Exp2", kExp2, -140.3f, 0, 5.8294e-43f},
      {"Exp2", kExp2, 127.9f, 0, 3.1749502e+38f},
  };
  for (const Known& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << "(" << c.a << ", " << c.b << ")");
    // Plain equality on purpose: EXPECT_FLOAT_EQ would let results pass that are up to 4 ulps off.
    EXPECT_EQ(c.f(c.a, c.b), c.expected);
  }
}

// Within one ulp of the C library's double function rounded to float, over every sampled float
// of each range (quadrant changes, angles of many turns, the ends of the domains).
TEST(FunctionsTest, WithinAnUlpOfTheDoubleFunctions) {
  // A sweep of one function over [from, to], with the double function that serves as its
  // reference.
  struct Range {
    const char* name;
    Fn f;
    double (*reference)(double);
    float from, to;
  };
  // The ends stay where both sides are finite: Exp2 runs from the smallest subnormal, 2^-149, to
  // just under the overflow at 128, Exp stops short of its overflow near 88.72, and Tan stops
  // before its pole at about 1.5708. The Pow references widen the float constants 0.02f and 1.7f
  // instead of using double literals, so both sides work on the same number.
  const Range ranges[] = {
      {"Sin", kSin, [](double x) { return std::sin(x); }, -400.0f, 400.0f},
      {"Cos", kCos, [](double x) { return std::cos(x); }, -400.0f, 400.0f},
      {"Asin", kAsin, [](double x) { return std::asin(x); }, -1.0f, 1.0f},
      {"Acos", kAcos, [](double x) { return std::acos(x); }, -1.0f, 1.0f},
      {"Atan2(x, 1)", kAtan2, [](double x) { return std::atan2(x, 1.0); }, -50.0f, 50.0f},
      {"Atan2(1, x)", [](float x, float) { return Atan2(1, x); },
       [](double x) { return std::atan2(1.0, x); }, -50.0f, 50.0f},
      {"Exp2", kExp2, [](double x) { return std::exp2(x); }, -149.0f, 127.9f},
      {"Tan", kTan, [](double x) { return std::tan(x); }, -1.5f, 1.5f},
      {"Atan", kAtan, [](double x) { return std::atan(x); }, -50.0f, 50.0f},
      {"Exp", kExp, [](double x) { return std::exp(x); }, -103.0f, 88.5f},
      {"Log", kLog, [](double x) { return std::log(x); }, 1e-6f, 1000.0f},
      // Bullet's damping: (1 - damping) to the power of the step.
      {"Pow(x, 0.02)", [](float x, float) { return Pow(x, 0.02f); },
       [](double x) { return std::pow(x, static_cast<double>(0.02f)); }, 0.0f, 1.0f},
      {"Pow(1.7, y)", [](float y, float) { return Pow(1.7f, y); },
       [](double y) { return std::pow(static_cast<double>(1.7f), y); }, -150.0f, 150.0f},
  };
  // The loop includes both ends, which makes 200001 samples per range; for Sin they lie 0.004
  // apart.
  constexpr int kSamples = 200000;
  for (const Range& r : ranges) {
    SCOPED_TRACE(r.name);
    int64_t worst = 0, exact = 0;
    for (int i = 0; i <= kSamples; ++i) {
      // Multiplying before dividing keeps round points exact: for -400 to 400, sample 100000 is
      // 800 * 100000 / 200000 - 400 = 0.
      float x = r.from + (r.to - r.from) * static_cast<float>(i) / kSamples;
      // The 1 is the x of the "Atan2(x, 1)" row; the other rows ignore it.
      float ours = r.f(x, 1), theirs = static_cast<float>(r.reference(x));
      int64_t apart = UlpsApart(ours, theirs);
      // A bit distance means nothing across signs, so nonzero results of opposite sign get 2^30,
      // far beyond the limit of 1.
      if (std::signbit(ours) != std::signbit(theirs) && ours != 0 && theirs != 0) apart = 1 << 30;
      worst = std::max(worst, apart);
      exact += apart == 0;
    }
    EXPECT_LE(worst, 1);
    // More than 198000 of the 200001 samples must match exactly, so at most 2000 may be off by the
    // one ulp allowed above.
    EXPECT_GT(exact, kSamples * 99 / 100);
  }
}

// Zeros, infinities, NaN and arguments outside the domain, with the results the C standard's math
// functions give for them.
TEST(FunctionsTest, SpecialValues) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Rounded to float once; halving or quartering it is exact, so pi / 2 and pi / 4 are the nearest
  // floats to the true values as well.
  const float pi = 3.14159265358979323846f;
  struct Special {
    const char* name;
    Fn f;
    float a, b;
    float expected;  // NaN: expects NaN; a zero's sign counts
  };
  // Some rows stand on either side of a limit: Exp2(-149) is the smallest subnormal, while 2^-151
  // is under half of that and rounds to 0. Atan2 of two zeros depends on their signs: a negative
  // zero x turns the result from 0 to pi. Pow takes a negative base only with a whole exponent, so
  // -2 cubed is -8 but its square root is NaN, and an exponent of 0 or a base of 1 gives 1 even
  // against NaN.
  const Special cases[] = {
      {"Sin", kSin, 0.0f, 0, 0.0f},
      {"Sin", kSin, -0.0f, 0, -0.0f},
      {"Sin", kSin, inf, 0, nan},
      {"Sin", kSin, nan, 0, nan},
      {"Cos", kCos, 0.0f, 0, 1.0f},
      {"Cos", kCos, -inf, 0, nan},
      {"Asin", kAsin, 1.0f, 0, pi / 2},
      {"Asin", kAsin, -0.0f, 0, -0.0f},
      {"Asin", kAsin, 1.0001f, 0, nan},
      {"Acos", kAcos, 1.0f, 0, 0.0f},
      {"Acos", kAcos, -1.0f, 0, pi},
      {"Acos", kAcos, -1.5f, 0, nan},
      {"Atan2", kAtan2, 0.0f, 0.0f, 0.0f},
      {"Atan2", kAtan2, -0.0f, 0.0f, -0.0f},
      {"Atan2", kAtan2, 0.0f, -0.0f, pi},
      {"Atan2", kAtan2, -0.0f, -1.0f, -pi},
      {"Atan2", kAtan2, 1.0f, 0.0f, pi / 2},
      {"Atan2", kAtan2, -inf, 3.0f, -pi / 2},
      {"Atan2", kAtan2, inf, inf, pi / 4},
      {"Atan2", kAtan2, inf, -inf, 3 * pi / 4},
      {"Atan2", kAtan2, 2.0f, inf, 0.0f},
      {"Atan2", kAtan2, 2.0f, -inf, pi},
      {"Atan2", kAtan2, nan, 1.0f, nan},
      {"Exp2", kExp2, 0.0f, 0, 1.0f},
      {"Exp2", kExp2, 10.0f, 0, 1024.0f},
      {"Exp2", kExp2, -149.0f, 0, 0x1p-149f},
      {"Exp2", kExp2, -151.0f, 0, 0.0f},
      {"Exp2", kExp2, 128.0f, 0, inf},
      {"Exp2", kExp2, -inf, 0, 0.0f},
      {"Exp2", kExp2, nan, 0, nan},
      {"Tan", kTan, 0.0f, 0, 0.0f},
      {"Tan", kTan, -0.0f, 0, -0.0f},
      {"Tan", kTan, inf, 0, nan},
      {"Atan", kAtan, inf, 0, pi / 2},
      {"Atan", kAtan, -0.0f, 0, -0.0f},
      {"Exp", kExp, 0.0f, 0, 1.0f},
      {"Exp", kExp, 89.0f, 0, inf},
      {"Exp", kExp, -inf, 0, 0.0f},
      {"Log", kLog, 1.0f, 0, 0.0f},
      {"Log", kLog, 0.0f, 0, -inf},
      {"Log", kLog, -1.0f, 0, nan},
      {"Log", kLog, inf, 0, inf},
      {"Pow", kPow, 2.0f, 10.0f, 1024.0f},
      {"Pow", kPow, -2.0f, 3.0f, -8.0f},
      {"Pow", kPow, -2.0f, 0.5f, nan},
      {"Pow", kPow, 0.0f, -1.0f, inf},
      {"Pow", kPow, -0.0f, 3.0f, -0.0f},
      {"Pow", kPow, nan, 0.0f, 1.0f},
      {"Pow", kPow, 1.0f, nan, 1.0f},
      {"Pow", kPow, 0.5f, inf, 0.0f},
      {"Pow", kPow, 4.0f, -inf, 0.0f},
      {"Pow", kPow, inf, -2.0f, 0.0f},
  };
  for (const Special& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << "(" << c.a << ", " << c.b << ")");
    float got = c.f(c.a, c.b);
    // NaN compares unequal to everything, itself included, so it needs its own check.
    if (std::isnan(c.expected)) {
      EXPECT_TRUE(std::isnan(got)) << got;
    } else {
      EXPECT_EQ(got, c.expected);
      // 0.0f == -0.0f holds, so the line above would accept a zero of the wrong sign, such as +0
      // for Sin(-0.0f).
      EXPECT_EQ(std::signbit(got), std::signbit(c.expected));
    }
  }
}

}  // namespace
}  // namespace sw
