/*
 * Opens a font file in both FreeType and HarfBuzz and turns its glyphs into tightly packed
 * bitmaps. The constructor sets the HarfBuzz scale to the font's units per em, on which the
 * metrics and the shaping rest. Draw picks one of two ways: outlines are rendered at the size
 * asked for, while a colour font with only fixed bitmap sizes has a strike chosen and averaged
 * down. Both ways change the size set on the shared FreeType face, so each sets it anew for every
 * glyph.
 */
#include "platform/backend/sdl/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cmath>

namespace sw {
namespace {

// The result is in the font's scale, so the scale has to be set first. For a metric the font
// lacks, HarfBuzz supplies a fallback.
float Metric(hb_font_t* font, hb_ot_metrics_tag_t tag) {
  hb_position_t value = 0;
  hb_ot_metrics_get_position_with_fallback(font, tag, &value);
  return static_cast<float>(value);
}

// Averages a premultiplied BGRA bitmap down by `scale` (at most 1) into RGBA.
GlyphBitmap ShrinkBgra(const FT_Bitmap& b, float scale) {
  GlyphBitmap out;
  out.colour = true;
  // Rounds up and keeps at least one pixel: 10 wide at scale 0.25 gives 3.
  out.width = std::max(1, static_cast<int>(std::ceil(static_cast<float>(b.width) * scale)));
  out.height = std::max(1, static_cast<int>(std::ceil(static_cast<float>(b.rows) * scale)));
  std::vector<float> sum(static_cast<size_t>(out.width) * out.height * 4, 0);
  std::vector<float> count(static_cast<size_t>(out.width) * out.height, 0);
  for (unsigned y = 0; y < b.rows; ++y) {
    // The pitch is the signed byte distance between rows and may include padding, hence the signed
    // cast before multiplying.
    const uint8_t* row = b.buffer + static_cast<ptrdiff_t>(y) * b.pitch;
    // At scale 0.25 source rows 0 to 3 fall into row 0. The clamp keeps float rounding from
    // stepping past the last row.
    int oy = std::min(out.height - 1, static_cast<int>(static_cast<float>(y) * scale));
    for (unsigned x = 0; x < b.width; ++x) {
      int ox = std::min(out.width - 1, static_cast<int>(static_cast<float>(x) * scale));
      size_t at = static_cast<size_t>(oy) * out.width + ox;
      const uint8_t* p = row + x * 4;
      for (int k = 0; k < 3; ++k)
        sum[at * 4 + k] += p[2 - k];  // BGR to RGB
      sum[at * 4 + 3] += p[3];
      count[at] += 1;
    }
  }
  out.pixels.resize(sum.size());
  // i / 4 finds the pixel a channel belongs to. As the colours are premultiplied, a plain average
  // is right at the edges: transparent pixels add no colour of their own.
  for (size_t i = 0; i < sum.size(); ++i)
    out.pixels[i] = static_cast<uint8_t>(std::lround(sum[i] / std::max(1.0f, count[i / 4])));
  return out;
}

}  // namespace

Expected<std::unique_ptr<FontFace>> FontFace::Open(FT_Library library, const std::string& path) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), 0, &face) != 0)
    return Fail("FreeType cannot read the font " + path);
  hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
  if (!blob) {
    // No FontFace owns the face yet, so it is closed by hand.
    FT_Done_Face(face);
    return Fail("HarfBuzz cannot read the font " + path);
  }
  // The HarfBuzz face keeps its own reference to the blob, and the font one to the face. Dropping
  // ours at once leaves the font as sole owner, so the destructor has only the font to release.
  hb_face_t* shapingFace = hb_face_create(blob, 0);
  hb_blob_destroy(blob);
  hb_font_t* font = hb_font_create(shapingFace);
  hb_face_destroy(shapingFace);
  return std::unique_ptr<FontFace>(new FontFace(face, font));
}

FontFace::FontFace(FT_Face face, hb_font_t* shaping) : face_(face), shaping_(shaping) {
  auto upem = static_cast<int>(hb_face_get_upem(hb_font_get_face(shaping)));
  hb_font_set_scale(shaping, upem, upem);
  unitsPerEm_ = static_cast<float>(upem);
  ascent_ = Metric(shaping, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER) / unitsPerEm_;
  // Fonts store the descender as a negative number, so the sign is turned: -200 at 1000 units per
  // em becomes 0.2.
  descent_ = -Metric(shaping, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER) / unitsPerEm_;
  lineGap_ = std::max(0.0f, Metric(shaping, HB_OT_METRICS_TAG_HORIZONTAL_LINE_GAP) / unitsPerEm_);
}

FontFace::~FontFace() {
  hb_font_destroy(shaping_);
  // The library must still be open here, which is why FontCache clears its faces before closing
  // it.
  FT_Done_Face(face_);
}

uint32_t FontFace::GlyphOf(char32_t c) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(shaping_, c, &glyph) ? glyph : 0;
}

bool FontFace::Has(char32_t c) const {
  auto inside = [c](const CodeRange& r) { return c >= r.first && c <= r.last; };
  // An empty list sets no limit. GlyphOf ignores the ranges, so it can find a glyph for a
  // character that Has refuses.
  if (!served_.empty() && std::none_of(served_.begin(), served_.end(), inside)) return false;
  return GlyphOf(c) != 0;
}

bool FontFace::isColour() const {
  return FT_HAS_COLOR(face_);
}

GlyphBitmap FontFace::Draw(uint32_t glyph, int pixelSize) {
  if (isColour() && !FT_IS_SCALABLE(face_) && face_->num_fixed_sizes > 0)
    return DrawColourStrike(glyph, pixelSize);
  return DrawOutline(glyph, pixelSize);
}

GlyphBitmap FontFace::DrawOutline(uint32_t glyph, int pixelSize) {
  // Light hinting moves outlines only up and down, so they keep the unhinted advances the
  // text was shaped with.
  if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
      FT_Load_Glyph(face_, glyph, FT_LOAD_TARGET_LIGHT) != 0 ||
      FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_LIGHT) != 0)
    return {};
  const FT_GlyphSlot slot = face_->glyph;
  const FT_Bitmap& b = slot->bitmap;
  // A space ends here with a zero-sized bitmap, and the caller gets no pixels.
  if (b.pixel_mode != FT_PIXEL_MODE_GRAY || b.width == 0 || b.rows == 0) return {};
  GlyphBitmap out{slot->bitmap_left,
                  slot->bitmap_top,
                  static_cast<int>(b.width),
                  static_cast<int>(b.rows),
                  false,
                  {}};
  out.pixels.reserve(static_cast<size_t>(out.width) * out.height);
  // The slot's bitmap is overwritten by the next glyph loaded, so it is copied out. Going row by
  // row leaves out the padding, giving the stride of exactly one width that FontCache passes to
  // the atlas.
  for (unsigned y = 0; y < b.rows; ++y) {
    const uint8_t* row = b.buffer + static_cast<ptrdiff_t>(y) * b.pitch;
    out.pixels.insert(out.pixels.end(), row, row + b.width);
  }
  return out;
}

GlyphBitmap FontFace::DrawColourStrike(uint32_t glyph, int pixelSize) {
  // The strike nearest above the size keeps the most detail to shrink from.
  int best = 0;
  // y_ppem counts in 64ths of a pixel, hence the factor 64. With strikes of 20, 40 and 136 and a
  // size of 32, the search moves from 20 to 40 and stays, as 136 is bigger than needed. If none is
  // big enough, the largest wins.
  for (int i = 0; i < face_->num_fixed_sizes; ++i) {
    FT_Pos have = face_->available_sizes[i].y_ppem, chosen = face_->available_sizes[best].y_ppem;
    bool bigEnough = have >= pixelSize * 64, chosenBigEnough = chosen >= pixelSize * 64;
    if ((bigEnough && (!chosenBigEnough || have < chosen)) || (!chosenBigEnough && have > chosen))
      best = i;
  }
  if (FT_Select_Size(face_, best) != 0 || FT_Load_Glyph(face_, glyph, FT_LOAD_COLOR) != 0)
    return {};
  const FT_GlyphSlot slot = face_->glyph;
  const FT_Bitmap& b = slot->bitmap;
  if (b.pixel_mode != FT_PIXEL_MODE_BGRA || b.width == 0 || b.rows == 0) return {};
  // Size 32 from a strike of 128 gives 0.25. The cap at 1 means a strike smaller than the size is
  // used as it is, not enlarged.
  float scale = std::min(1.0f, static_cast<float>(pixelSize) * 64 /
                                   static_cast<float>(face_->available_sizes[best].y_ppem));
  GlyphBitmap out = ShrinkBgra(b, scale);
  // The offsets shrink by the same factor as the picture, so it keeps its place on the baseline: a
  // left of 8 at 0.25 becomes 2.
  out.left = static_cast<int>(std::lround(static_cast<float>(slot->bitmap_left) * scale));
  out.top = static_cast<int>(std::lround(static_cast<float>(slot->bitmap_top) * scale));
  return out;
}

}  // namespace sw
