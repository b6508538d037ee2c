// Labels drawn for real: SDL2_ttf glyphs from the atlas, read back from the window.
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/backend/gl/gl_ui_painter.h"
#include "platform/backend/sdl/font_cache.h"
#include "platform/backend/sdl/text_painter.h"
#include "support/expected_assertions.h"
#include "window_fixture.h"

namespace sw::test {
namespace {

class TextDrawingTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(Succeeded(fonts_.Open()));
    std::string error;
    ASSERT_TRUE(painter_.Init(fonts_.atlas(), error)) << error;
  }
  // Draws `text` white on black in `box` and returns the frame.
  RgbaImage Draw(const std::string& text, const UiRect& box, float size = 40,
                 FontStyle style = FontStyle::Normal) {
    Paint(text, box, size, style);
    RgbaImage image = ReadBack();
    backend->Present();
    return image;
  }

 public:
  void Paint(const std::string& text, const UiRect& box, float size, FontStyle style) {
    int w = 0, h = 0;
    backend->DrawableSize(w, h);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    fonts_.BeginFrame();
    painter_.Begin(w, h);
    text_.Draw(text, box, {size, TextAnchor::MiddleCenter, style, Color::white()});
    painter_.End();
  }

 protected:
  // Lit pixels inside and outside `box` (grown by a pixel for antialiased edges).
  static std::pair<int, int> LitInAndOut(const RgbaImage& image, const UiRect& box) {
    UiRect grown{box.x - 1, box.y - 1, box.width + 2, box.height + 2};
    int in = 0, out = 0;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        if ((image.PixelAt(x, image.height - 1 - y) >> 24) < 40) continue;
        (grown.Contains({x + 0.5f, y + 0.5f}) ? in : out)++;
      }
    return {in, out};
  }

  FontCache fonts_;
  GlUiPainter painter_;
  TextPainter text_{fonts_, painter_};
};

TEST_F(TextDrawingTest, AnyPlayerNameDrawsInsideItsBox) {
  const UiRect box{100, 400, 340, 80};
  const std::string names[] = {
      "NEW PLAYER",
      "Zoë Ñandú Żółć",
      "名前 이름",
      "\xF0\x93\x80\x80",              // a hieroglyph no face has: the replacement mark
      "\xFF\xFE\x80 broken \xE2\x9C",  // not UTF-8 at all
      "😀🚗🧱",
      "مرحبا",
      "e\xCC\x81\xCC\x81\xCC\x81",  // stacked combining marks
      std::string(3000, 'W'),       // far too long for the box
      "line one\nline two\nline three\nline four",
  };
  for (const std::string& name : names) {
    auto [in, out] = LitInAndOut(Draw(name, box), box);
    EXPECT_GT(in, 20) << name.substr(0, 40);
    EXPECT_EQ(out, 0) << name.substr(0, 40);
  }
}

TEST_F(TextDrawingTest, GlyphsTheFontLacksDrawTheReplacementMark) {
  const UiRect box{100, 400, 340, 80};
  RgbaImage missing = Draw("\xF0\x93\x80\x80", box), mark = Draw("\uFFFD", box);
  EXPECT_EQ(missing.rgba, mark.rgba);
  EXPECT_NE(Draw("A", box).rgba, mark.rgba);
}

TEST_F(TextDrawingTest, BoldLabelsUseTheHeavierFace) {
  const UiRect box{20, 400, 500, 100};
  // More ink: the sum of every pixel's brightness.
  auto ink = [](const RgbaImage& image) {
    long sum = 0;
    for (size_t i = 0; i < image.rgba.size(); i += 4)
      sum += image.rgba[i];
    return sum;
  };
  long normal = ink(Draw("STACKWAY", box, 60, FontStyle::Normal));
  long bold = ink(Draw("STACKWAY", box, 60, FontStyle::Bold));
  EXPECT_GT(bold, normal * 6 / 5);
}

// Fills the atlas with large Cyrillic glyphs until it starts over.
void FillTheAtlas(TextDrawingTest& t, FontCache& fonts) {
  uint32_t before = fonts.atlas().generation();
  const UiRect big{0, 300, 540, 400};
  for (char32_t c = 0x410; c < 0x470 && fonts.atlas().generation() == before; ++c) {
    std::string glyph{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    t.Paint(glyph, big, 180, FontStyle::Normal);
  }
}

TEST_F(TextDrawingTest, AFullAtlasStartsOverAndTextKeepsDrawing) {
  // About sixty glyphs this large fill the atlas; Cyrillic has more than enough.
  uint32_t before = fonts_.atlas().generation();
  FillTheAtlas(*this, fonts_);
  EXPECT_GT(fonts_.atlas().generation(), before);
  const UiRect box{100, 400, 340, 80};
  EXPECT_GT(LitInAndOut(Draw("OK", box), box).first, 20);
}

TEST_F(TextDrawingTest, TextLooksTheSameAfterTheAtlasStartsOver) {
  // Drawn between raster sizes, so samples at a glyph's edge reach the texels around it; after
  // a start-over those once held other glyphs, and showed as faint boxes round the letters.
  const UiRect box{20, 400, 500, 100};
  for (float size : {50.0f, 37.0f}) {
    RgbaImage first = Draw("STACKWAY RETRY", box, size, FontStyle::Bold);
    FillTheAtlas(*this, fonts_);
    RgbaImage again = Draw("STACKWAY RETRY", box, size, FontStyle::Bold);
    int most = 0;
    for (size_t i = 0; i < again.rgba.size(); ++i)
      most = std::max(most, std::abs(int{again.rgba[i]} - int{first.rgba[i]}));
    // A picture elsewhere in the atlas may round a level differently; a stale border shows far
    // stronger.
    EXPECT_LE(most, 2) << size;
  }
}

}  // namespace
}  // namespace sw::test
