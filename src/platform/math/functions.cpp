#include "platform/math/functions.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace sw {
namespace {

constexpr double kHalfPi = 1.57079632679489661923;
constexpr double kPiD = 3.14159265358979323846;
constexpr double kTwoOverPi = 0.63661977236758134308;
// pi/2 as three parts, the first two of 33 significant bits, so that n times them is exact for
// the n of any angle below 2^19 and the reduced angle keeps its digits.
constexpr double kHalfPi1 = 1.5707963267341256;
constexpr double kHalfPi2 = 6.077100506303966e-11;
constexpr double kHalfPi3 = 2.0222662487959506e-21;
constexpr double kLn2 = 0.69314718055994530942;

// Taylor coefficients (-1)^k / (2k + first)! for k = 0, 1, ...; `first` is 1 for the sine's
// series, 0 for the cosine's.
template <size_t N>
constexpr std::array<double, N> AlternatingInverseFactorials(int first) {
  std::array<double, N> c{};
  double factorial = 1;
  for (int i = 2; i <= first; ++i)
    factorial *= i;
  for (size_t k = 0; k < N; ++k) {
    c[k] = (k % 2 ? -1.0 : 1.0) / factorial;
    int n = 2 * static_cast<int>(k) + first;
    factorial *= (n + 1) * (n + 2);
  }
  return c;
}

// Horner's rule in r2 = r * r over the coefficients.
template <size_t N>
double Series(const std::array<double, N>& c, double r2) {
  double sum = c[N - 1];
  for (size_t k = N - 1; k-- > 0;)
    sum = sum * r2 + c[k];
  return sum;
}

// Over |r| <= pi/4 the terms left out are below 1e-16 of the value.
constexpr auto kSine = AlternatingInverseFactorials<9>(1);
constexpr auto kCosine = AlternatingInverseFactorials<10>(0);

double SinReduced(double r) {
  return r * Series(kSine, r * r);
}
double CosReduced(double r) {
  return Series(kCosine, r * r);
}

// x = n * pi/2 + r with |r| <= pi/4 (a little more for huge x, where a float has no digits
// below the period anyway); returns r and the quadrant n mod 4.
double Reduce(float x, int& quadrant) {
  double d = x;
  double n = std::floor(d * kTwoOverPi + 0.5);
  quadrant = static_cast<int>(n - 4 * std::floor(n / 4));
  return ((d - n * kHalfPi1) - n * kHalfPi2) - n * kHalfPi3;
}

// atan t for 0 <= t <= 1.
double AtanUnit(double t) {
  // Twice atan t = 2 atan(t / (1 + sqrt(1 + t^2))): t drops below tan(pi/16) ~ 0.2, where twelve
  // terms of the series leave out less than 1e-17.
  for (int i = 0; i < 2; ++i)
    t = t / (1 + std::sqrt(1 + t * t));
  double sum = 0, t2 = t * t;
  for (int k = 11; k >= 0; --k)
    sum = sum * t2 + (k % 2 ? -1.0 : 1.0) / (2 * k + 1);
  return 4 * t * sum;
}

double Atan2Double(double y, double x) {
  double ay = std::fabs(y), ax = std::fabs(x), a;
  if (ay == 0 && ax == 0)
    a = 0;
  else if (std::isinf(ay) && std::isinf(ax))
    a = kPiD / 4;
  else if (ay <= ax)
    a = AtanUnit(ay / ax);
  else
    a = kHalfPi - AtanUnit(ax / ay);
  if (std::signbit(x)) a = kPiD - a;
  return std::copysign(a, y);
}

// e^x for |x| up to a float's range: x = n ln 2 + r with |r| <= ln2 / 2, where fifteen terms of
// the series are exact to 1e-17, and 2^n put straight into the exponent (n within a double's).
double ExpDouble(double x) {
  double n = std::floor(x / kLn2 + 0.5), u = x - n * kLn2;
  double sum = 1, term = 1;
  for (int k = 1; k <= 15; ++k) {
    term *= u / k;
    sum += term;
  }
  return std::ldexp(sum, static_cast<int>(n));
}

// ln x for a finite x > 0: x = m 2^e with m in [sqrt(1/2), sqrt(2)), ln m = 2 atanh t with
// t = (m - 1) / (m + 1), |t| < 0.172, where twelve terms leave out less than 1e-19.
double LogDouble(double x) {
  int e = 0;
  double m = std::frexp(x, &e);  // exact: m in [1/2, 1)
  if (m < 0.70710678118654752440) {
    m *= 2;
    --e;
  }
  double t = (m - 1) / (m + 1), t2 = t * t, sum = 0;
  for (int k = 11; k >= 0; --k)
    sum = sum * t2 + 1.0 / (2 * k + 1);
  return e * kLn2 + 2 * t * sum;
}

}  // namespace

float Sin(float radians) {
  if (!std::isfinite(radians)) return std::numeric_limits<float>::quiet_NaN();
  int q = 0;
  double r = Reduce(radians, q);
  double s = q % 2 ? CosReduced(r) : SinReduced(r);
  return static_cast<float>(q >= 2 ? -s : s);
}

float Cos(float radians) {
  if (!std::isfinite(radians)) return std::numeric_limits<float>::quiet_NaN();
  int q = 0;
  double r = Reduce(radians, q);
  double c = q % 2 ? SinReduced(r) : CosReduced(r);
  return static_cast<float>(q == 1 || q == 2 ? -c : c);
}

float Asin(float x) {
  if (!(std::fabs(x) <= 1)) return std::numeric_limits<float>::quiet_NaN();
  double d = x;
  return static_cast<float>(Atan2Double(d, std::sqrt((1 - d) * (1 + d))));
}

float Acos(float x) {
  if (!(std::fabs(x) <= 1)) return std::numeric_limits<float>::quiet_NaN();
  double d = x;
  return static_cast<float>(Atan2Double(std::sqrt((1 - d) * (1 + d)), d));
}

float Atan2(float y, float x) {
  if (std::isnan(y) || std::isnan(x)) return std::numeric_limits<float>::quiet_NaN();
  return static_cast<float>(Atan2Double(y, x));
}

float Exp2(float x) {
  if (std::isnan(x)) return x;
  if (x >= 128) return std::numeric_limits<float>::infinity();
  if (x < -150) return 0;
  // 2^x = 2^n * e^(r ln 2) with n whole and |r| <= 1/2; fifteen terms of e's series are exact
  // to 1e-17 there, and 2^n is put straight into a double's exponent.
  double n = std::floor(static_cast<double>(x) + 0.5), u = (x - n) * kLn2;
  double sum = 1, term = 1;
  for (int k = 1; k <= 14; ++k) {
    term *= u / k;
    sum += term;
  }
  uint64_t bits = static_cast<uint64_t>(static_cast<int64_t>(n) + 1023) << 52;
  double scale = 0;
  std::memcpy(&scale, &bits, sizeof scale);
  return static_cast<float>(sum * scale);
}

float Tan(float radians) {
  if (!std::isfinite(radians)) return std::numeric_limits<float>::quiet_NaN();
  int q = 0;
  double r = Reduce(radians, q);
  double s = SinReduced(r), c = CosReduced(r);
  return static_cast<float>(q % 2 ? -c / s : s / c);
}

float Atan(float x) {
  if (std::isnan(x)) return x;
  return static_cast<float>(Atan2Double(x, 1));
}

float Exp(float x) {
  if (std::isnan(x)) return x;
  if (x > 89) return std::numeric_limits<float>::infinity();
  if (x < -104) return 0;
  return static_cast<float>(ExpDouble(x));
}

float Log(float x) {
  if (std::isnan(x) || x < 0) return std::numeric_limits<float>::quiet_NaN();
  if (x == 0) return -std::numeric_limits<float>::infinity();
  if (std::isinf(x)) return x;
  return static_cast<float>(LogDouble(x));
}

float Pow(float x, float y) {
  if (y == 0 || x == 1) return 1;
  if (std::isnan(x) || std::isnan(y)) return std::numeric_limits<float>::quiet_NaN();
  const double dy = y;
  const bool whole = std::floor(dy) == dy, odd = whole && std::fmod(dy, 2.0) != 0;
  if (x == 0 || std::isinf(x)) {
    // 0^y and inf^y: 0 or infinity by the sign of y (and of x for odd whole powers).
    bool big = (x == 0) == (y < 0);
    float magnitude = big ? std::numeric_limits<float>::infinity() : 0.0f;
    return odd && std::signbit(x) ? -magnitude : magnitude;
  }
  if (std::isinf(y)) {
    double ax = std::fabs(x);
    if (ax == 1) return 1;
    return (ax > 1) == (y > 0) ? std::numeric_limits<float>::infinity() : 0.0f;
  }
  if (x < 0 && !whole) return std::numeric_limits<float>::quiet_NaN();
  const double l = dy * LogDouble(std::fabs(static_cast<double>(x)));
  double r;
  if (l > 89)
    r = std::numeric_limits<double>::infinity();
  else if (l < -104)
    r = 0;
  else
    r = ExpDouble(l);
  return static_cast<float>(x < 0 && odd ? -r : r);
}

}  // namespace sw
