// Grapheme clusters against Unicode's own break test (Debian's unicode-data, the data the table
// was written from), and the UTF-8 reading beneath them.
#include "platform/ui/graphemes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/utf8_character.h"

namespace sw::test {
namespace {

constexpr const char* kBreakTest = "/usr/share/unicode/auxiliary/GraphemeBreakTest.txt";

// Encodes one code point by its range, without checking that it is a valid one. For 0x308 the
// upper bits give 0xC0 | 0x0C and the low six give 0x80 | 0x08, so the result is CC 88.
std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

TEST(GraphemesTest, EveryCaseOfUnicodesBreakTestSplitsWhereItSays) {
  std::ifstream file(kBreakTest);
  ASSERT_TRUE(file) << kBreakTest << " is missing: scripts/install-deps installs unicode-data";
  int cases = 0, lineNumber = 0;
  for (std::string line; std::getline(file, line);) {
    ++lineNumber;
    // Without a '#', find returns npos and substr keeps the whole line; a line that is only a
    // comment becomes empty and is skipped.
    line = line.substr(0, line.find('#'));
    if (line.empty()) continue;
    // "÷ 0020 × 0308 ÷": code points, with a break (÷) or none (×) between and around them.
    std::istringstream words(line);
    std::string text;
    std::vector<size_t> starts;
    bool breakBefore = false;
    for (std::string word; words >> word;) {
      if (word == "\xC3\xB7") {
        breakBefore = true;
      } else if (word == "\xC3\x97") {
        breakBefore = false;
      } else {
        // The offset is taken before the code point is appended, so it is the byte where the new
        // cluster begins. The opening mark adds nothing as the text is still empty, and the
        // closing one has no code point after it. "÷ 0020 × 0308 ÷" thus gives three bytes and no
        // entry here.
        if (breakBefore && !text.empty()) starts.push_back(text.size());
        text += Utf8(static_cast<char32_t>(std::stoul(word, nullptr, 16)));
      }
    }
    // Every case starts a cluster at byte 0, which the loop leaves out; adding it also makes
    // starts.back() valid for a case of one cluster.
    starts.insert(starts.begin(), 0);
    EXPECT_EQ(GraphemeStarts(text), starts) << kBreakTest << ":" << lineNumber;
    EXPECT_EQ(LastGraphemeStart(text), starts.back()) << kBreakTest << ":" << lineNumber;
    ++cases;
  }
  // An empty or cut-short data file would otherwise pass, since the loop would have compared
  // little or nothing.
  EXPECT_GT(cases, 500);
}

TEST(GraphemesTest, BrokenBytesStandAloneAndEmptyTextHasNoCharacters) {
  EXPECT_TRUE(GraphemeStarts("").empty());
  EXPECT_EQ(LastGraphemeStart(""), 0u);
  // A stray continuation byte does not join the letter before it, nor a mark the byte before it.
  EXPECT_EQ(GraphemeStarts("a\x80\xCC\x81"), (std::vector<size_t>{0, 1, 2}));
  // The cut sequence E2 82 stands as one broken unit of two bytes, so z starts at 2 and not at 1.
  EXPECT_EQ(GraphemeStarts("\xE2\x82z"), (std::vector<size_t>{0, 2}));
}

TEST(Utf8CharacterTest, ReadsWholeSequencesAndNamesBrokenOnes) {
  struct Case {
    const char* what;
    std::string bytes;
    char32_t code;
    size_t size;
    bool valid;
  };
  // For a broken sequence the size tells how far a reader steps on: E2 before a letter takes one
  // byte, so the letter is still read, while E2 82 at the end takes both. Forms complete in length
  // but forbidden, such as ED A0 80, are taken whole. Each broken one reads as U+FFFD, so the
  // valid flag is what marks it as broken.
  const Case cases[] = {
      {"ASCII", "A", U'A', 1, true},
      {"two bytes", "\xC3\xAB", 0xEB, 2, true},
      {"three bytes", "\xE2\x82\xAC", 0x20AC, 3, true},
      {"four bytes", "\xF0\x9F\x9A\x97", 0x1F697, 4, true},
      {"the last code point", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4, true},
      {"a stray continuation byte", "\x80", 0xFFFD, 1, false},
      {"a lead byte no sequence has", "\xFF", 0xFFFD, 1, false},
      {"a sequence cut by the end", "\xE2\x82", 0xFFFD, 2, false},
      {"a sequence cut by a letter", "\xE2x", 0xFFFD, 1, false},
      {"an overlong slash", "\xC0\xAF", 0xFFFD, 2, false},
      {"an overlong three-byte form", "\xE0\x80\xAF", 0xFFFD, 3, false},
      {"a surrogate", "\xED\xA0\x80", 0xFFFD, 3, false},
      {"past U+10FFFF", "\xF4\x90\x80\x80", 0xFFFD, 4, false},
  };
  for (const Case& c : cases) {
    Utf8Character read = ReadUtf8(c.bytes, 0);
    EXPECT_EQ(read.code, c.code) << c.what;
    EXPECT_EQ(read.size, c.size) << c.what;
    EXPECT_EQ(read.valid, c.valid) << c.what;
  }
}

}  // namespace
}  // namespace sw::test
