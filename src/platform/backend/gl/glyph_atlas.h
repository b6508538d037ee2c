// One GL texture that holds glyph pictures as premultiplied RGBA, packed in shelves: a glyph of
// coverage is white at that alpha, a colour emoji its own colours. Whatever draws the glyphs
// (FreeType here) only hands pictures in. A small block of full coverage in its corner lets solid
// shapes share the texture with text, so a whole interface draws in one call. When the atlas fills
// up it starts over: Reset() empties it and bumps generation(), and pictures of older generations
// are redrawn.
#pragma once

#include "platform/backend/gl/gl_api.h"

#include <cstdint>
#include <optional>

namespace sw {

struct AtlasRegion {
  float u0, v0, u1, v1;  // texture coordinates, v0 at the picture's top row
};

class GlyphAtlas {
 public:
  static constexpr int kSize = 1024;

  GlyphAtlas() = default;
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;
  ~GlyphAtlas();

  void Create();  // needs a current GL context
  // Copies a `width` x `height` picture (rows top down, `pitch` bytes apart) into free space;
  // nullopt when there is none left. Coverage has a byte a pixel, colour four (premultiplied
  // RGBA).
  std::optional<AtlasRegion> AddCoverage(const uint8_t* coverage, int width, int height, int pitch);
  std::optional<AtlasRegion> AddColour(const uint8_t* rgba, int width, int height, int pitch);
  void Reset();

  [[nodiscard]] GLuint texture() const { return texture_; }
  [[nodiscard]] uint32_t generation() const { return generation_; }
  // A texture coordinate inside the block of full coverage.
  [[nodiscard]] float solidU() const { return solid_; }
  [[nodiscard]] float solidV() const { return solid_; }

 private:
  static constexpr int kSolidBlock = 4;
  static constexpr int kPadding = 1;  // cleared texels around each picture, for bilinear samples

  GLuint texture_ = 0;
  uint32_t generation_ = 0;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  float solid_ = 0;
};

}  // namespace sw
