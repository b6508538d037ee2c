// The colour vocabulary of cars, bricks and bridge tiles. Blue..Green (0..3) also index every
// per-colour table (materials, textures), which therefore hold four entries in that order; None
// marks a hidden or neutral brick and an empty tile slot and is never an index.
#pragma once

#include <cstdint>
#include <utility>

#include "platform/engine/reflection.h"

namespace stackway {

enum class GameColors : std::int32_t { None = -1, Blue = 0, Red = 1, Yellow = 2, Green = 3 };

}  // namespace stackway

template <>
struct sw::EnumNames<stackway::GameColors> {
  static constexpr std::pair<const char*, stackway::GameColors> values[] = {
      {"None", stackway::GameColors::None},
      {"Blue", stackway::GameColors::Blue},
      {"Red", stackway::GameColors::Red},
      {"Yellow", stackway::GameColors::Yellow},
      {"Green", stackway::GameColors::Green}};
};
