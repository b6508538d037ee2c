// A person's thumb on the on-screen stick, for the human bot: it acts on what it decided a
// reaction time ago (250 ms or more), moves the touch at most ten times a second, slides towards
// where it means to be instead of jumping there, and trembles by a pixel or two.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>

#include "platform/math/vector2.h"

namespace stackway {

class Thumb {
 public:
  explicit Thumb(uint32_t seed) : random_(seed) {}

  // `wanted`: the stick offset from the press point that the player means at game time `now`,
  // in the interface's reference pixels (the driver's); `radius`: the stick's, in them. Gives the
  // offset to move the finger to this frame, if any.
  [[nodiscard]] std::optional<sw::Vector2> Follow(double now, sw::Vector2 wanted, float radius);
  // The finger lifted: what it meant is forgotten.
  void Lift();

 private:
  [[nodiscard]] float Uniform(float from, float to);

  struct Intent {
    double due;
    sw::Vector2 offset;
  };
  // Decided, not yet acted on: one decision a tenth of a second, each due within 0.4 s, so a
  // few at most; a full list drops its oldest.
  std::array<Intent, 8> intents_{};
  std::size_t pending_ = 0;
  sw::Vector2 meant_;  // the latest intent acted on
  sw::Vector2 at_;     // where the finger is
  double nextLook_ = 0;
  double nextMove_ = 0;
  std::mt19937 random_;
};

}  // namespace stackway
