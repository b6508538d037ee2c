// The DejaVu faces (Debian's fonts-dejavu-core) through SDL2_ttf. A face is opened per style and
// raster size the first time a label needs it (sizes are rounded to a few steps, and drawn
// scaled from the nearest one); each glyph is rasterised once into the glyph atlas and measured
// once. A code point the face lacks falls back to U+FFFD, or to '?'.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/backend/sdl/glyph_atlas.h"
#include "platform/backend/sdl/text_layout.h"
#include "platform/ui/text.h"

typedef struct _TTF_Font TTF_Font;

namespace sw {

// A glyph's picture: where it lies from the pen on the baseline (pixels at the face's raster
// size, y up) and where it lies in the atlas.
struct GlyphPicture {
  float left, top, width, height;
  AtlasRegion region;
};

class FontCache {
 public:
  class Face;

  // A face seen at one pixel size: its metrics scale from the raster size to that size.
  class SizedFace final : public FontMetrics {
   public:
    SizedFace() = default;
    SizedFace(Face* face, float scale) : face_(face), scale_(scale) {}
    float Advance(char32_t c) override;
    float Kerning(char32_t previous, char32_t c) override;
    float ascent() override;
    float lineHeight() override;
    Face* face() const { return face_; }
    float scale() const { return scale_; }

   private:
    Face* face_ = nullptr;
    float scale_ = 1;
  };

  FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;
  ~FontCache();

  // Needs a current GL context. False with `error` naming the missing piece (SDL_ttf, a font
  // file); the caller then draws no text.
  bool Open(std::string& error);

  SizedFace At(FontStyle style, float pixelSize);
  // The picture of `c` in that face (its fallback's, when the face lacks it), rasterised on
  // first use; nullptr for a blank glyph (a space) or when the atlas has no room this frame.
  const GlyphPicture* Picture(const SizedFace& face, char32_t c);
  // Starts the atlas over when it ran out of room during the last frame.
  void BeginFrame();

  const GlyphAtlas& atlas() const { return atlas_; }
  // The raster size a label of `pixelSize` is drawn from.
  static int RasterSize(float pixelSize);

 private:
  GlyphAtlas atlas_;
  std::map<std::pair<FontStyle, int>, std::unique_ptr<Face>> faces_;
  bool ttfStarted_ = false;
  bool atlasFull_ = false;
};

}  // namespace sw
