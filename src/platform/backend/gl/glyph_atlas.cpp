#include "platform/backend/gl/glyph_atlas.h"

#include <algorithm>
#include <vector>

namespace sw {

GlyphAtlas::~GlyphAtlas() {
  if (texture_) glDeleteTextures(1, &texture_);
}

void GlyphAtlas::Create() {
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  std::vector<uint8_t> zero(static_cast<size_t>(kSize) * kSize * 4, 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, zero.data());
  FilterClamped(GL_LINEAR);
  solid_ = (kSolidBlock / 2.0f) / kSize;
  Reset();
}

std::optional<AtlasRegion> GlyphAtlas::AddCoverage(const uint8_t* coverage, int width, int height,
                                                   int pitch) {
  if (width <= 0 || height <= 0) return std::nullopt;
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      std::fill_n(rgba.begin() + (static_cast<ptrdiff_t>(y) * width + x) * 4, 4,
                  coverage[static_cast<ptrdiff_t>(y) * pitch + x]);
  return AddColour(rgba.data(), width, height, width * 4);
}

std::optional<AtlasRegion> GlyphAtlas::AddColour(const uint8_t* rgba, int width, int height,
                                                 int pitch) {
  // Each picture goes up inside a cleared border: after a Reset the texture still holds older
  // pictures, and bilinear samples at a picture's edge read the texels just outside it.
  int cellWidth = width + 2 * kPadding, cellHeight = height + 2 * kPadding;
  if (width <= 0 || height <= 0 || cellWidth > kSize || cellHeight > kSize) return std::nullopt;
  if (shelfX_ + cellWidth > kSize) {  // next shelf
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfY_ + cellHeight > kSize) return std::nullopt;
  std::vector<uint8_t> cell(static_cast<size_t>(cellWidth) * cellHeight * 4, 0);
  for (int y = 0; y < height; ++y)
    std::copy_n(rgba + static_cast<ptrdiff_t>(y) * pitch, width * 4,
                cell.begin() + static_cast<ptrdiff_t>((y + kPadding) * cellWidth + kPadding) * 4);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, shelfX_, shelfY_, cellWidth, cellHeight, GL_RGBA,
                  GL_UNSIGNED_BYTE, cell.data());
  int x = shelfX_ + kPadding, y = shelfY_ + kPadding;
  shelfX_ += cellWidth;
  shelfHeight_ = std::max(shelfHeight_, cellHeight);
  float s = 1.0f / kSize;
  // Texture rows go up from v = 0, and the picture's first row landed at row y: v0 is its top.
  return AtlasRegion{x * s, y * s, (x + width) * s, (y + height) * s};
}

void GlyphAtlas::Reset() {
  std::vector<uint8_t> solid(kSolidBlock * kSolidBlock * 4, 255);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kSolidBlock, kSolidBlock, GL_RGBA, GL_UNSIGNED_BYTE,
                  solid.data());
  // Old pictures stay in the texture until overwritten; nothing points at them any more.
  shelfX_ = kSolidBlock + kPadding;
  shelfY_ = 0;
  shelfHeight_ = kSolidBlock + kPadding;
  ++generation_;
}

}  // namespace sw
