/*
 * Draws all its random numbers from one generator, so each draw advances the sequence for later
 * callers and InitState restarts it. Until InitState is called, a fixed seed applies. The typed
 * draws are derived from the generator's raw 64-bit output.
 */
#include "platform/engine/random.h"

namespace sw {
namespace {

// xoshiro256** seeded through splitmix64: small, fast and identical on every platform.
struct Generator {
  uint64_t s[4];
  explicit Generator(uint64_t seed) { Seed(seed); }
  void Seed(uint64_t seed) {
    // The mixing step is one-to-one and its four inputs differ, so at most one word can be zero;
    // an all-zero state would yield zeros forever.
    for (auto& word : s) {
      seed += 0x9e3779b97f4a7c15ull;
      uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
      word = z ^ (z >> 31);
    }
  }
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t Next() {
    uint64_t result = Rotl(s[1] * 5, 7) * 9;
    uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
};

Generator& Gen() {
  static Generator g(0x5eed);
  return g;
}

}  // namespace

void Random::InitState(uint64_t seed) {
  Gen().Seed(seed);
}

uint64_t Random::NextBits() {
  return Gen().Next();
}

int Random::Range(int min, int max) {
  // Returns without drawing, so an empty range leaves the sequence where it was.
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Rejection sampling keeps every value equally likely.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  // For a span of 10 the limit is a multiple of 10, and the six highest 64-bit values are redrawn;
  // one call may thus use several draws.
  do {
    r = Gen().Next();
  } while (r >= limit);
  return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Random::value() {
  // 24 random bits over 2^24 - 1 reaches both 0 and 1.
  return static_cast<float>(Gen().Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
  return min + (max - min) * value();
}

}  // namespace sw
