// Where the characters a reader sees begin in UTF-8 text: Unicode's extended grapheme clusters.
// A flag, a family joined by zero-width joiners, a letter with its accents, a Devanagari letter
// with its vowel sign and a Hangul syllable typed as jamo are each one; so Backspace takes one
// whole, as a phone's keyboard does. Broken bytes count as one character each.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/ui/grapheme_table.h"

namespace sw {

[[nodiscard]] GraphemeClass GraphemeClassOf(char32_t c);
// The byte offset of each cluster's first byte, in order (none for empty text).
[[nodiscard]] std::vector<size_t> GraphemeStarts(std::string_view utf8);
// The byte offset of the last cluster's first byte; 0 for empty text.
[[nodiscard]] size_t LastGraphemeStart(std::string_view utf8);

}  // namespace sw
