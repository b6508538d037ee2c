// Real numbers to and from text as std::to_chars and std::from_chars give them, also on a
// standard library that lacks their floating-point forms (the web toolchain's).
#pragma once

#include <string>
#include <string_view>

namespace sw {

// False, with `out` left alone, unless all of `text` is one number in range.
// Reads all of `text` (no leading blank or '+', no hexadecimal).
bool ParseFloat(std::string_view text, float& out);
// The shortest text that reads back as exactly `value`.
std::string FloatText(float value);

}  // namespace sw
