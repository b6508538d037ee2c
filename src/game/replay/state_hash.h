// A fingerprint of the game's state: the active scene, the stored coins, every car (position,
// stack, platform, colour) and every brick (colour, visibility, position), in object order. Two
// runs that print the same hashes at the same frames played the same game.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/engine.h"

namespace stackway {

[[nodiscard]] uint64_t HashGameState(const sw::Engine& engine);

// "frame=<n> hash=<16 hex digits>"
[[nodiscard]] std::string HashLine(int64_t frame, uint64_t hash);

}  // namespace stackway
