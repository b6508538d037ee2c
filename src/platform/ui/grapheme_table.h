// The grapheme cluster break class of every code point (Unicode's property, with
// Extended_Pictographic as one more class) as sorted ranges, written by scripts/grapheme-table.
// What no range holds is Other, but for Hangul syllables, whose class follows from the code point.
#pragma once

#include <cstdint>
#include <span>

namespace sw {

enum class GraphemeClass : uint8_t {
  Other,
  CarriageReturn,
  LineFeed,
  Control,
  Extend,
  ZeroWidthJoiner,
  RegionalIndicator,
  Prepend,
  SpacingMark,
  LeadingJamo,
  VowelJamo,
  TrailingJamo,
  SyllableLV,   // a Hangul syllable without a final consonant
  SyllableLVT,  // one with a final consonant
  Pictographic,
};

struct GraphemeRange {
  char32_t first, last;
  GraphemeClass kind;
};

[[nodiscard]] std::span<const GraphemeRange> GraphemeRanges();

}  // namespace sw
