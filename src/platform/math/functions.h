// The transcendental functions the game's state depends on, computed by our own code instead of
// the C library's. The libraries of the builds (glibc on the desktop, musl in the browser) each
// keep sinf or exp2f within an ulp of the truth but not always on the same side, and one ulp in a
// car's heading is a different run some seconds later. These use only additions,
// multiplications, divisions and square roots of doubles, which every IEEE machine rounds alike,
// so each build gets the same bits; working in double also keeps them within an ulp of the exact
// value (almost always the correctly rounded float).
#pragma once

namespace sw {

[[nodiscard]] float Sin(float radians);
[[nodiscard]] float Cos(float radians);
// In radians, -pi/2..pi/2 (Asin) and 0..pi (Acos); NaN outside [-1, 1].
[[nodiscard]] float Asin(float x);
[[nodiscard]] float Acos(float x);
// The angle of (x, y) in radians, -pi..pi, with the C library's signs at zeros and infinities.
[[nodiscard]] float Atan2(float y, float x);
// 2 to the power x.
[[nodiscard]] float Exp2(float x);
[[nodiscard]] float Tan(float radians);
// In radians, -pi/2..pi/2.
[[nodiscard]] float Atan(float x);
// e to the power x.
[[nodiscard]] float Exp(float x);
// The natural logarithm: -infinity at 0, NaN below.
[[nodiscard]] float Log(float x);
// x to the power y, with the C library's answers at zeros, ones, negatives and infinities.
[[nodiscard]] float Pow(float x, float y);

}  // namespace sw
