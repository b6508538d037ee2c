/*
 * Pins down two text checks against tables of samples: ShowsSomething, which takes a whole string,
 * and IsControlCharacter, which takes one code point. A string counts as showing something as soon
 * as one of its characters leaves a mark, however many blank ones surround it.
 */
#include "platform/ui/text_characters.h"

#include <gtest/gtest.h>

#include <string>

namespace sw::test {
namespace {

TEST(TextCharactersTest, TextShowsSomethingWhenOneCharacterDraws) {
  struct Case {
    const char* what;
    std::string text;
    bool shows;
  };
  // The last row is a UTF-8 lead byte with no continuation byte, so malformed text must count as
  // visible, not as empty.
  const Case cases[] = {
      {"nothing", "", false},
      {"spaces", "   ", false},
      {"zero-width spaces", "\u200B\u200B\u200B", false},
      {"joiners and variation selectors", "\u200D\u200C\uFE0F\U000E0100", false},
      {"a word joiner and a byte-order mark", "\u2060\uFEFF", false},
      {"direction marks and overrides", "\u200E\u200F\u202E\u2066", false},
      {"Hangul fillers", "\u3164\u115F\uFFA0", false},
      {"wide and no-break spaces", "\u3000\u00A0\u202F", false},
      {"a soft hyphen and a tag", "\u00AD\U000E0041", false},
      {"a Braille blank", "\u2800", false},
      {"control characters", "\t\n\x1b\x7f", false},
      {"a letter", "a", true},
      {"a letter among zero-width spaces", "\u200Ba\u200B", true},
      {"a dot", ".", true},
      {"an emoji", "\U0001F697", true},
      {"a Hangul syllable", "\uAE40", true},
      {"a broken byte (drawn as the replacement mark)", "\xC3", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShowsSomething(c.text), c.shows) << c.what;
}

TEST(TextCharactersTest, ControlCharactersAreTheC0AndC1SetsDeleteAndTheSeparators) {
  for (char32_t c : {U'\0', U'\t', U'\n', U'\r', U'\x1b', U'\x1f', U'\x7f', U'\x85', U'\x9f',
                     U'\u2028', U'\u2029'})
    EXPECT_TRUE(IsControlCharacter(c)) << static_cast<uint32_t>(c);
  // The first three sit right beside the ranges above: space follows 0x1f, the tilde precedes 0x7f
  // and 0xA0 follows 0x9f.
  for (char32_t c : {U' ', U'~', U'\xA0', U'\u200B', U'\uFFFD', U'\U0001F697'})
    EXPECT_FALSE(IsControlCharacter(c)) << static_cast<uint32_t>(c);
}

}  // namespace
}  // namespace sw::test
