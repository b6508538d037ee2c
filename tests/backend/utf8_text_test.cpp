// What a label turns its bytes into before a font sees them.
#include "platform/backend/gl/utf8_text.h"

#include <gtest/gtest.h>

namespace sw::test {
namespace {

// Expected once for each byte that cannot be decoded, not once per broken sequence: the cut-short
// E2 9C before "b" gives two of these and the "b" survives.
constexpr char32_t kBad = kReplacementCharacter;

TEST(Utf8TextTest, AnyBytesDecodeToDrawableCodePoints) {
  struct Case {
    const char* what;
    // A std::string so a case can hold a zero byte: the control-character case passes its length,
    // 8, since a plain literal would end at the \0.
    std::string bytes;
    std::u32string expected;
  };
  // Some literals are split after a hex escape because a following "b" or "c" is itself a hex
  // digit and would be read into the escape.
  const Case cases[] = {
      {"plain ASCII", "Ann", U"Ann"},
      {"two, three and four byte forms", "\xC3\xAB\xE2\x9C\x93\xF0\x9F\x98\x80", U"ë✓😀"},
      {"a lone continuation byte",
       "a\x80"
       "b",
       {U'a', kBad, U'b'}},
      {"a lead byte cut short keeps what follows",
       "\xE2\x9C"
       "b",
       {kBad, kBad, U'b'}},
      {"a sequence cut off at the end", "a\xF0\x9F\x98", {U'a', kBad, kBad, kBad}},
      {"an overlong slash", "\xC0\xAF", {kBad, kBad}},
      {"an encoded surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
      {"past the last code point", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
      {"bytes no sequence starts with", "\xFF\xFE", {kBad, kBad}},
      {"line ends of every kind", "a\r\nb\rc\nd", U"a\nb\nc\nd"},
      {"tabs become spaces, other controls go",
       std::string("a\tb\x01\x7F"
                   "c\0d",
                   8),
       U"a bcd"},
      {"C1 controls go too",
       "a\xC2\x85"
       "b",
       U"ab"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DecodeForDisplay(c.bytes), c.expected) << c.what;
}

}  // namespace
}  // namespace sw::test
