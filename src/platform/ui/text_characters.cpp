/*
 * Sorts code points into control, invisible and drawn ones. ShowsSomething decodes a string with
 * ReadUtf8 and stops at the first character that draws.
 */
#include "platform/ui/text_characters.h"

#include <algorithm>
#include <iterator>

#include "platform/ui/utf8_character.h"

namespace sw {
namespace {

// Both ends are inclusive. The table of spans must stay sorted and free of overlaps, since
// IsInvisible searches it by halves.
struct Span {
  char32_t first, last;
};

// Unicode's White_Space and Default_Ignorable_Code_Point characters, with the Braille blank.
constexpr Span kInvisible[] = {
    {0x0009, 0x000D}, {0x0020, 0x0020},   {0x0085, 0x0085},   {0x00A0, 0x00A0},   {0x00AD, 0x00AD},
    {0x034F, 0x034F}, {0x061C, 0x061C},   {0x115F, 0x1160},   {0x1680, 0x1680},   {0x17B4, 0x17B5},
    {0x180B, 0x180F}, {0x2000, 0x200F},   {0x2028, 0x202F},   {0x205F, 0x206F},   {0x2800, 0x2800},
    {0x3000, 0x3000}, {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

}  // namespace

bool IsControlCharacter(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

bool IsInvisible(char32_t c) {
  // Finds the first span starting after c, so only the one before it can hold c: for 0x200B that
  // is 0x2000 to 0x200F.
  auto after = std::upper_bound(std::begin(kInvisible), std::end(kInvisible), c,
                                [](char32_t code, const Span& s) { return code < s.first; });
  return after != std::begin(kInvisible) && c <= (after - 1)->last;
}

bool ShowsSomething(std::string_view utf8) {
  for (size_t at = 0; at < utf8.size();) {
    Utf8Character c = ReadUtf8(utf8, at);
    if (!c.valid || !(IsInvisible(c.code) || IsControlCharacter(c.code))) return true;
    at += c.size;
  }
  return false;
}

}  // namespace sw
