// Shaping names in many scripts with the game's own font chain: no window needed.
#include "platform/backend/sdl/text_shaper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "platform/backend/sdl/font_cache.h"
#include "support/expected_assertions.h"

namespace sw::test {
namespace {

class TextShaperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Succeeded(fonts_.OpenFonts())) << "every face of the chain is installed";
  }
  ShapedLine Shape(const std::u32string& text, FontStyle style = FontStyle::Normal) {
    return fonts_.At(style, 100).Shape(text);
  }
  uint16_t FaceOf(const std::u32string& text) { return Shape(text).glyphs.at(0).id.face; }
  static std::vector<size_t> Clusters(const ShapedLine& line) {
    std::vector<size_t> out;
    for (const ShapedGlyph& g : line.glyphs)
      out.push_back(g.cluster);
    return out;
  }
  FontCache fonts_;
};

TEST_F(TextShaperTest, NamesInEveryScriptComeOutInDisplayOrderFromAFaceThatHasThem) {
  const uint16_t game = FaceOf(U"A"), fallback = FaceOf(U"\u05D0"), emoji = FaceOf(U"\U0001F697"),
                 ideographs = FaceOf(U"\u540D");
  ASSERT_NE(game, fallback) << "the rounded game face has no Hebrew";
  ASSERT_NE(fallback, emoji);
  ASSERT_NE(ideographs, fallback);
  struct Case {
    const char* what;
    std::u32string text;
    std::vector<size_t> clusters;  // the code point each glyph stands for, left to right
    bool rightToLeft;
    std::vector<uint16_t> faces;  // the face of each glyph
  };
  const Case cases[] = {
      {"Latin", U"Zoe", {0, 1, 2}, false, {game, game, game}},
      {"Hebrew", U"שלום", {3, 2, 1, 0}, true, {fallback, fallback, fallback, fallback}},
      {"Arabic", U"مرحبا", {4, 3, 2, 1, 0}, true, std::vector<uint16_t>(5, fallback)},
      {"Hebrew with digits",
       U"שלום 123",
       {5, 6, 7, 4, 3, 2, 1, 0},
       true,
       {game, game, game, game, fallback, fallback, fallback, fallback}},
      {"Latin in a Hebrew name",
       U"דני Bo",
       {4, 5, 3, 2, 1, 0},
       true,
       {game, game, game, fallback, fallback, fallback}},
      {"emoji", U"🚗🔥", {0, 1}, false, {emoji, emoji}},
      {"Japanese", U"名前", {0, 1}, false, {ideographs, ideographs}},
  };
  for (const Case& c : cases) {
    ShapedLine line = Shape(c.text);
    EXPECT_EQ(Clusters(line), c.clusters) << c.what;
    EXPECT_EQ(line.rightToLeft, c.rightToLeft) << c.what;
    std::vector<uint16_t> faces;
    for (const ShapedGlyph& g : line.glyphs) {
      faces.push_back(g.id.face);
      EXPECT_NE(g.id.index, 0u) << c.what << ": a real glyph, not the face's missing-glyph box";
    }
    EXPECT_EQ(faces, c.faces) << c.what;
    // Advances: each glyph starts where the one before it ends, and the line is their sum.
    for (size_t i = 1; i < line.glyphs.size(); ++i)
      EXPECT_GT(line.glyphs[i].x, line.glyphs[i - 1].x + 10) << c.what << " glyph " << i;
    EXPECT_GT(line.width, line.glyphs.back().x + 10) << c.what;
    EXPECT_LT(line.width, 100.0f * static_cast<float>(c.text.size()) * 1.4f) << c.what;
  }
}

TEST_F(TextShaperTest, ArabicLettersJoinAndMarksSitOnTheirLetter) {
  // Meem starts the word in its initial form, not the glyph it has standing alone.
  ShapedLine word = Shape(U"مرحبا"), alone = Shape(U"م");
  EXPECT_NE(word.glyphs.back().id.index, alone.glyphs[0].id.index);
  // An accent typed as a combining mark takes no room of its own: the pair is as wide as the
  // composed letter, and the whole of it stands for the base letter.
  ShapedLine combined = Shape(U"e\u0301"), composed = Shape(U"é");
  EXPECT_NEAR(combined.width, composed.width, 0.5f);
  for (const ShapedGlyph& g : combined.glyphs)
    EXPECT_EQ(g.cluster, 0u);
  // Stacked marks stay on the letter too.
  EXPECT_NEAR(Shape(U"e\u0301\u0301\u0301").width, composed.width, 0.5f);
}

TEST_F(TextShaperTest, EmojiSequencesStayWholeAndUnknownCharactersShowTheReplacementMark) {
  // A family joined by zero-width joiners is one picture.
  ShapedLine family = Shape(U"\U0001F468\u200D\U0001F469\u200D\U0001F467");
  ASSERT_EQ(family.glyphs.size(), 1u);
  EXPECT_EQ(family.glyphs[0].id.face, FaceOf(U"\U0001F697"));
  // A heart asking for emoji presentation comes from the colour face.
  EXPECT_EQ(FaceOf(U"\u2764\uFE0F"), FaceOf(U"\U0001F697"));
  // No face has this hieroglyph: it shows as U+FFFD does.
  EXPECT_EQ(Shape(U"\U00013000").glyphs.at(0).id, Shape(U"\uFFFD").glyphs.at(0).id);
  // Both styles fall back the same way.
  EXPECT_NE(Shape(U"שלום", FontStyle::Bold).glyphs.at(0).id.index, 0u);
}

TEST_F(TextShaperTest, NamesInTheScriptsOfAsiaAndEthiopiaDrawWholeFromOneFaceEach) {
  const uint16_t game = FaceOf(U"A"), dejaVu = FaceOf(U"\u05D0"), ideographs = FaceOf(U"\u540D");
  const std::u32string names[] = {
      U"김민준", U"가영", U"ㅋㅋ", U"สมชาย", U"ສົມພອນ", U"សុខា", U"အောင်", U"प्रिया", U"অনিক",
      U"ਗੁਰਪ੍ਰੀਤ", U"ધ્રુવ",  U"ସୁମନ",  U"அருண்",  U"శ్రీను",  U"ಕಿರಣ್", U"അനു",   U"නිමල්",   U"አበበ",
  };
  for (FontStyle style : {FontStyle::Normal, FontStyle::Bold}) {
    const GlyphId replacement = Shape(U"\uFFFD", style).glyphs.at(0).id;
    std::vector<uint16_t> facesSeen;
    for (const std::u32string& name : names) {
      ShapedLine line = Shape(name, style);
      const std::string what = "name " + std::to_string(&name - names) + " in style " +
                               std::to_string(static_cast<int>(style));
      ASSERT_FALSE(line.glyphs.empty()) << what;
      const uint16_t face = line.glyphs[0].id.face;
      EXPECT_NE(face, game) << what;
      EXPECT_NE(face, dejaVu) << what;
      EXPECT_NE(face, ideographs) << what;
      for (const ShapedGlyph& g : line.glyphs) {
        EXPECT_EQ(g.id.face, face) << what << ": one face draws the whole name";
        EXPECT_NE(g.id.index, 0u) << what << ": a real glyph, not the face's missing-glyph box";
        EXPECT_NE(g.id, replacement) << what;
      }
      EXPECT_GT(line.width, 50.0f) << what;
      facesSeen.push_back(face);
    }
    // Korean's three names share a face, and every other script brings its own.
    EXPECT_EQ(facesSeen[1], facesSeen[0]);
    EXPECT_EQ(facesSeen[2], facesSeen[0]);
    std::sort(facesSeen.begin(), facesSeen.end());
    EXPECT_EQ(std::unique(facesSeen.begin(), facesSeen.end()) - facesSeen.begin(),
              std::size(names) - 2);
  }
  // Japanese keeps one face for its kana and kanji, though the Hangul face has kana too.
  for (const ShapedGlyph& g : Shape(U"さくら名").glyphs)
    EXPECT_EQ(g.id.face, ideographs);
}

}  // namespace
}  // namespace sw::test
