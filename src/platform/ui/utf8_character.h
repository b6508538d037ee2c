// Reads UTF-8 one character at a time, whatever the bytes: text typed or pasted into a field may
// hold anything.
#pragma once

#include <cstddef>
#include <string_view>

namespace sw {

struct Utf8Character {
  char32_t code;  // U+FFFD when the bytes are no character
  size_t size;    // bytes it takes: a whole sequence, or the bytes of a broken one up to where
                  // it breaks (at least 1)
  bool valid;     // false for a stray or missing continuation byte, an overlong form, a
                  // surrogate or a value past U+10FFFF
};

// The character that starts at byte `at` of `text` (at < text.size()).
[[nodiscard]] Utf8Character ReadUtf8(std::string_view text, size_t at);

}  // namespace sw
