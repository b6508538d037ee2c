// The game's random source: one seedable generator for the whole run, so a run is a pure
// function of its seed. Whole numbers are uniform in [min, max), floats in the closed [min, max].
#pragma once

#include <cstdint>

namespace sw {

class Random {
 public:
  static void InitState(uint64_t seed);
  // Uniform in [min, max); returns min when max <= min.
  [[nodiscard]] static int Range(int min, int max);
  // Uniform in the closed range [min, max] (the bounds swap when min > max).
  [[nodiscard]] static float Range(float min, float max);
  // Uniform in [0, 1].
  [[nodiscard]] static float value();
  // Raw 64 random bits, for stand-ins that need their own draws from the same source.
  static uint64_t NextBits();
};

}  // namespace sw
