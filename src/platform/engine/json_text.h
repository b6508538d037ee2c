// JSON text read the one way every loader reads it: malformed text, a number beyond a double's
// range and arrays or objects nested deeper than any data goes all come back as an error message,
// never as an exception of the JSON library or, later, a stack overflow in code that walks the
// value (its own text form, the loaders) one call per level.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/engine/expected.h"

namespace sw {

// Far deeper than any shipped file nests (about a dozen levels).
inline constexpr int kMaxJsonNesting = 256;

[[nodiscard]] Expected<nlohmann::json> ParseJson(std::string_view text);

}  // namespace sw
