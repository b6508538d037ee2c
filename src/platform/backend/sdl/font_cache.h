// The game's fonts and the pictures of their glyphs. Each style is a chain of faces
// (font_files.h) tried in turn for each character. A glyph is drawn once per raster size (sizes
// are rounded to a few steps, and drawn scaled from the nearest one) into the glyph atlas;
// shaping and layout never touch the atlas.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/backend/gl/glyph_atlas.h"
#include "platform/backend/gl/text_layout.h"
#include "platform/backend/sdl/font_face.h"
#include "platform/backend/sdl/text_shaper.h"
#include "platform/ui/text.h"

namespace sw {

// A glyph's picture: where it lies from its origin on the baseline (pixels at the raster size,
// y up) and where it lies in the atlas.
struct GlyphPicture {
  float left, top, width, height;
  AtlasRegion region;
  bool colour;  // its own colours (an emoji), not coverage to tint
};

class FontCache {
 public:
  FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;
  ~FontCache();

  // Needs a current GL context. Fails naming the first font file that is missing or unreadable
  // and its Debian package; the faces that opened are used all the same (a style with no face
  // at all draws no text, a missing fallback's characters show as replacement marks).
  Expected<> Open();
  // The fonts alone, as Open finds them, without the atlas (no GL context needed): enough to
  // shape and lay out text.
  Expected<> OpenFonts();

  // The style's chain shaping at `pixelSize`.
  TextShaper::Sized At(FontStyle style, float pixelSize);
  // The picture of a shaped glyph drawn at `rasterSize`, on first use; nullptr for a blank
  // glyph (a space) or when the atlas has no room this frame.
  const GlyphPicture* Picture(GlyphId glyph, int rasterSize);
  // Starts the atlas over when it ran out of room during the last frame.
  void BeginFrame();

  [[nodiscard]] const GlyphAtlas& atlas() const { return atlas_; }
  // The raster size a label of `pixelSize` is drawn from.
  static int RasterSize(float pixelSize);

 private:
  struct Entry {
    uint32_t generation = 0;  // atlas generation the picture belongs to; 0: not drawn yet
    std::optional<GlyphPicture> picture;
  };

  GlyphAtlas atlas_;
  struct FreeType;
  std::unique_ptr<FreeType> freeType_;
  std::vector<std::unique_ptr<FontFace>> faces_;  // every face of every chain, by GlyphId::face
  std::map<FontStyle, std::unique_ptr<TextShaper>> shapers_;
  std::map<std::tuple<uint16_t, uint32_t, int>, Entry> pictures_;
  bool atlasFull_ = false;
};

}  // namespace sw
