/*
 * Turns one label into atlas quads: layout picks a fractional pixel size, pictures exist only at
 * whole raster sizes, and the ratio between the two scales each picture to fit.
 */
#include "platform/backend/sdl/text_painter.h"

#include <cmath>

#include "platform/backend/gl/utf8_text.h"

namespace sw {

TextPainter::Caret TextPainter::Draw(std::string_view utf8, const UiRect& r,
                                     const LabelLook& look) {
  std::u32string text = DecodeForDisplay(utf8);
  TextShaper::Sized sized;
  // Layout may try several sizes; each call overwrites the one `sized`, so a reference from an
  // earlier call then measures at the new size.
  ShaperAtSize shaperAt = [&](float size) -> LineShaper& {
    sized = fonts_.At(look.style, size);
    return sized;
  };
  TextLayout layout = LayOutText(text, r.width, r.height, look.alignment, look.fontSize, shaperAt);
  int raster = FontCache::RasterSize(layout.fontSize);
  float scale = layout.fontSize / static_cast<float>(raster);
  // Glyphs drawn at their raster size land on whole pixels, which keeps them crisp.
  bool snap = std::abs(scale - 1) < 0.01f;
  for (const PlacedGlyph& g : layout.glyphs) {
    float x = r.x + g.x, baseline = r.y + g.baseline;
    if (snap) x = std::round(x), baseline = std::round(baseline);
    const GlyphPicture* p = fonts_.Picture(g.id, raster);
    if (!p) continue;
    // With y up, a picture of top 10 and height 12 starts 2 rows below the baseline.
    UiRect quad{x + p->left * scale, baseline + (p->top - p->height) * scale, p->width * scale,
                p->height * scale};
    painter_.Glyph(quad, p->region, look.color, p->colour);
  }
  return {{r.x + layout.endX, r.y + layout.endBaseline}, layout.lineHeight};
}

}  // namespace sw
