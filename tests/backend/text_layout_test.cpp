// Placing glyphs in a label's rectangle, shaped by a font of fixed-width glyphs (glyph index =
// code point).
#include "platform/backend/gl/text_layout.h"

#include <gtest/gtest.h>

namespace sw::test {
namespace {

// Every glyph is half the size wide; lines are 1.2 sizes apart with the baseline 0.9 down.
class FixedShaper final : public LineShaper {
 public:
  float size = 0;
  ShapedLine Shape(std::u32string_view line) override {
    ShapedLine out;
    for (size_t i = 0; i < line.size(); ++i)
      out.glyphs.push_back({{0, line[i]}, out.width, 0, i});
    out.width = static_cast<float>(line.size()) * size / 2;
    for (size_t i = 0; i < line.size(); ++i)
      out.glyphs[i].x = static_cast<float>(i) * size / 2;
    // A line of Hebrew letters reads right to left (their order is the real shaper's to set).
    out.rightToLeft = !line.empty() && line[0] >= 0x5D0 && line[0] <= 0x5EA;
    return out;
  }
  float ascent() override { return size * 0.9f; }
  float lineHeight() override { return size * 1.2f; }
};

class TextLayoutTest : public ::testing::Test {
 protected:
  TextLayout Lay(const std::u32string& text, float w, float h, float size,
                 TextAnchor a = TextAnchor::UpperLeft) {
    return LayOutText(text, w, h, a, size, [this](float s) -> LineShaper& {
      metrics_.size = s;
      return metrics_;
    });
  }
  // The distinct baselines, top line first.
  static std::vector<float> Baselines(const TextLayout& l) {
    std::vector<float> out;
    for (const PlacedGlyph& g : l.glyphs)
      if (out.empty() || out.back() != g.baseline) out.push_back(g.baseline);
    return out;
  }
  FixedShaper metrics_;
};

TEST_F(TextLayoutTest, WordsWrapAtSpacesAndLinesBreakAtNewlines) {
  // 10 pixels a glyph: "GO FAST" is 70 wide, so "FAST" goes to a line of its own at 50.
  TextLayout l = Lay(U"GO FAST\nNOW", 50, 200, 20);
  EXPECT_EQ(l.fontSize, 20);
  ASSERT_EQ(l.glyphs.size(), 9u) << "the wrapping space is not drawn";
  EXPECT_EQ(Baselines(l), (std::vector<float>{200 - 18, 200 - 18 - 24, 200 - 18 - 48}));
  EXPECT_EQ(l.glyphs[2].id.index, U'F');
  EXPECT_EQ(l.glyphs[2].x, 0);
  EXPECT_EQ(l.glyphs[6].id.index, U'N');
}

TEST_F(TextLayoutTest, TheBlockSitsWhereTheAlignmentSays) {
  struct Case {
    TextAnchor anchor;
    float x, baseline;  // of the first glyph in a 100 x 60 box, "AB" at size 20 (20 wide, 24 tall)
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0, 60 - 18},   {TextAnchor::MiddleCenter, 40, 42 - 18},
      {TextAnchor::LowerRight, 80, 24 - 18}, {TextAnchor::UpperRight, 80, 60 - 18},
      {TextAnchor::MiddleLeft, 0, 42 - 18},  {TextAnchor::LowerCenter, 40, 24 - 18},
  };
  for (const Case& c : cases) {
    TextLayout l = Lay(U"AB", 100, 60, 20, c.anchor);
    ASSERT_EQ(l.glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(l.glyphs[0].x, c.x) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(l.glyphs[0].baseline, c.baseline) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(l.endX, c.x + 20) << "the caret goes after the last glyph";
  }
}

TEST_F(TextLayoutTest, TextThatWouldSpillOutShrinksUntilItFits) {
  // A name with no spaces, 16 glyphs: 160 wide at size 20, in a 100 wide box.
  TextLayout l = Lay(std::u32string(16, U'W'), 100, 50, 20);
  EXPECT_LT(l.fontSize, 20);
  EXPECT_EQ(l.glyphs.size(), 16u);
  EXPECT_LE(l.glyphs.back().x + l.fontSize / 2, 100.01f);
  // Two words that wrap into more lines than fit shrink only as far as one line needs.
  TextLayout oneLine = Lay(U"AB CD", 48, 30, 20);
  EXPECT_GT(oneLine.fontSize, 18.5f);
  EXPECT_LE(oneLine.fontSize, 19.2f);
  EXPECT_EQ(oneLine.glyphs[3].baseline, oneLine.glyphs[0].baseline);
  // Too many lines for the height shrink it too.
  TextLayout tall = Lay(U"A\nB\nC\nD", 100, 48, 20);
  EXPECT_LE(tall.lineHeight * 4, 48.01f);
}

TEST_F(TextLayoutTest, PastHalfItsSizeLongWordsBreakAndTheRestGivesWayToAnEllipsis) {
  // 1000 glyphs, 5 wide each at the smallest size 10: 20 a line, 4 lines of 12 fit in 50.
  TextLayout l = Lay(std::u32string(1000, U'W'), 100, 50, 20);
  EXPECT_EQ(l.fontSize, 10);
  ASSERT_EQ(l.glyphs.size(), 20u * 3 + 19 + 1);
  EXPECT_EQ(l.glyphs.back().id.index, U'\u2026');
  for (const PlacedGlyph& g : l.glyphs) {
    EXPECT_LE(g.x + 5, 100.01f);
    EXPECT_GE(g.baseline - 0.3f * 10, -0.01f) << "every line stays in the box";
  }
  // Words that fit stay whole: the break falls between them.
  TextLayout words = Lay(U"AAAA BBBBBBBBBBBBBBBBBBBBBBBBBBB", 100, 12, 20);
  EXPECT_EQ(words.glyphs[0].id.index, U'A');
  EXPECT_EQ(words.glyphs.back().id.index, U'\u2026');
}

TEST_F(TextLayoutTest, GlyphsKeepTheirSourceAndACaretGoesWhereTheLineEnds) {
  TextLayout latin = Lay(U"GO\nAB", 100, 60, 20, TextAnchor::MiddleCenter);
  ASSERT_EQ(latin.glyphs.size(), 4u);
  EXPECT_EQ(latin.glyphs[2].cluster, 3u) << "the code point of the text, past the line break";
  EXPECT_FLOAT_EQ(latin.endX, 60);
  TextLayout hebrew = Lay(U"\u05E9\u05DC\u05D5\u05DD", 100, 60, 20, TextAnchor::MiddleCenter);
  EXPECT_FLOAT_EQ(hebrew.endX, 30) << "a right-to-left line ends at its left";
}

TEST_F(TextLayoutTest, EmptyTextStillPlacesTheCaret) {
  TextLayout l = Lay(U"", 100, 60, 20, TextAnchor::MiddleCenter);
  EXPECT_TRUE(l.glyphs.empty());
  EXPECT_FLOAT_EQ(l.endX, 50);
  EXPECT_FLOAT_EQ(l.endBaseline, 42 - 18);
  EXPECT_FLOAT_EQ(l.lineHeight, 24);
}

}  // namespace
}  // namespace sw::test
