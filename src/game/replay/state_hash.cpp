/*
 * Folds chosen parts of the game's state into one running 64-bit hash, and formats the result as a
 * line of text. HashGameState feeds the scene and coins first, then each object's cars and bricks
 * through Car and Cell. The result depends on the order of the values as well as on the values
 * themselves.
 */
#include "game/replay/state_hash.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "game/cars/base_car.h"
#include "game/level/brick.h"
#include "game/progress/progress.h"

namespace stackway {
namespace {

// FNV-1a, 64 bits: small, stable across builds and machines.
class Fnv {
 public:
  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      // XOR before multiply is what makes this the 1a variant; the product wraps modulo 2^64,
      // which is well defined for unsigned numbers.
      hash_ ^= p[i];
      hash_ *= 0x100000001b3ull;
    }
  }
  // Widens every value to eight bytes, so a bool and a count feed the same amount.
  void Int(int64_t v) { Bytes(&v, sizeof v); }
  // Hashes the bit pattern without rounding: the smallest drift in a position changes the result,
  // and 0.0 differs from -0.0.
  void Float(float f) {
    uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    Int(bits);
  }
  void Vector(sw::Vector3 v) {
    Float(v.x);
    Float(v.y);
    Float(v.z);
  }
  void Text(std::string_view s) {
    // With the length first, "ab" then "c" does not feed the same bytes as "a" then "bc".
    Int(static_cast<int64_t>(s.size()));
    Bytes(s.data(), s.size());
  }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 0xcbf29ce484222325ull;
};

void Car(Fnv& h, const BaseCar& car) {
  h.Int('c');
  h.Vector(car.transform().position());
  h.Int(car.GetBricksCount());
  h.Int(car.PlatformIndex());
  h.Int(static_cast<int>(car.myColor));
}

void Cell(Fnv& h, const Brick& brick) {
  h.Int('b');
  h.Int(static_cast<int>(brick.myColor));
  h.Int(static_cast<int>(brick.oldColor));
  h.Int(brick.visible);
  h.Int(brick.effected);
  h.Vector(brick.transform().position());
}

}  // namespace

uint64_t HashGameState(const sw::Engine& engine) {
  Fnv h;
  h.Text(engine.activeSceneName());
  h.Int(Progress::CoinCount());
  engine.ForEachObject([&](sw::GameObject& object) {
    if (object.isTemplate()) return;
    for (const BaseCar* car : object.GetComponents<BaseCar>())
      Car(h, *car);
    for (const Brick* brick : object.GetComponents<Brick>())
      Cell(h, *brick);
  });
  return h.value();
}

std::string HashLine(int64_t frame, uint64_t hash) {
  // The longest line takes 6 + 20 + 6 + 16 characters and the final null, 49 bytes in all.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "frame=%lld hash=%016llx", static_cast<long long>(frame),
                static_cast<unsigned long long>(hash));
  return buffer;
}

}  // namespace stackway
