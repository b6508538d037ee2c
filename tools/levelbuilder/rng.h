// A seeded random source of our own (splitmix64), so that generated levels do not depend on the
// standard library's distributions, which differ between implementations.
#pragma once

#include <cstdint>

namespace levelbuilder {

class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A whole number in [lo, hi).
  int Below(int lo, int hi) {
    return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo));
  }
  // A number in [lo, hi] on a grid of 1/1000, which keeps the output short.
  double Between(double lo, double hi) { return lo + (hi - lo) * Below(0, 1001) / 1000.0; }

 private:
  uint64_t state_;
};

}  // namespace levelbuilder
