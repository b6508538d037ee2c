// Turns a label's UTF-8 bytes into the code points a font draws. Whatever the bytes (a player
// name may hold anything), the result is drawable: malformed or overlong sequences, surrogates
// and values past U+10FFFF become U+FFFD, line ends become '\n', tabs a space, and other control
// characters are dropped.
#pragma once

#include <string>
#include <string_view>

namespace sw {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

std::u32string DecodeForDisplay(std::string_view utf8);

}  // namespace sw
