// The colour vocabulary of cars, bricks and bridge tiles. Blue..Green (0..3) also index every
// per-colour table (materials, textures), which therefore hold four entries in that order; None
// marks a hidden or neutral brick and an empty tile slot and is never an index.
#pragma once

#include <cstdint>

namespace stackway {

enum class GameColors : std::int32_t { None = -1, Blue = 0, Red = 1, Yellow = 2, Green = 3 };

}  // namespace stackway
