// One font file, read twice over: HarfBuzz shapes text with its tables (in font units, unhinted,
// so a run's width scales with the size) and FreeType draws its glyphs at a pixel size. Outline
// glyphs come out as coverage; a colour emoji font's bitmaps as premultiplied RGBA, scaled from
// the font's own strike to the size asked for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/expected.h"

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;
typedef struct hb_font_t hb_font_t;

namespace sw {

// Code points from `first` to `last`, both included.
struct CodeRange {
  char32_t first, last;
};

// A glyph drawn at one pixel size.
struct GlyphBitmap {
  int left = 0, top = 0;  // from the pen on the baseline to the picture's top-left corner, y up
  int width = 0, height = 0;
  bool colour = false;          // premultiplied RGBA pixels; otherwise one byte of coverage
  std::vector<uint8_t> pixels;  // rows top down
};

class FontFace {
 public:
  // Fails naming the file when FreeType or HarfBuzz cannot read it.
  static Expected<std::unique_ptr<FontFace>> Open(FT_Library library, const std::string& path);
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  ~FontFace();

  // Shapes in font units: a position divided by unitsPerEm() is in ems.
  hb_font_t* shaping() const { return shaping_; }
  float unitsPerEm() const { return unitsPerEm_; }
  // Whether the face draws `c`: it has a glyph for it, inside the ranges it serves.
  [[nodiscard]] bool Has(char32_t c) const;
  // Keeps the face to `ranges` (none: all it has), so a face brought in for one script does not
  // take over the kana or punctuation another face draws.
  void Serve(std::vector<CodeRange> ranges) { served_ = std::move(ranges); }
  bool isColour() const;               // its glyphs are colour pictures (emoji)
  uint32_t GlyphOf(char32_t c) const;  // 0 (the missing glyph) when the face lacks `c`
  // The line's extent above and below the baseline and the gap to the next, in ems.
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }
  float lineGap() const { return lineGap_; }
  // Empty (no pixels) for a blank glyph or one FreeType cannot draw.
  GlyphBitmap Draw(uint32_t glyph, int pixelSize);

 private:
  FontFace(FT_Face face, hb_font_t* shaping);
  GlyphBitmap DrawOutline(uint32_t glyph, int pixelSize);
  GlyphBitmap DrawColourStrike(uint32_t glyph, int pixelSize);

  FT_Face face_;
  hb_font_t* shaping_;
  std::vector<CodeRange> served_;
  float unitsPerEm_ = 1000, ascent_ = 0.8f, descent_ = 0.2f, lineGap_ = 0;
};

}  // namespace sw
