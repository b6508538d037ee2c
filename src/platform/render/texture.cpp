/*
 * Fills a pixel buffer from the texture's description: the pattern gives each pixel a base colour,
 * the shapes blend over it in list order, and the result is rounded to bytes. Reading pixels
 * generates them once; later field changes show only after another Generate, which also raises the
 * revision.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <cmath>

namespace sw {
namespace {

uint8_t Byte(float v) {
  // Clamping first keeps the result within a byte; 0.5 gives 127.5, which rounds to 128.
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

Color PatternAt(const Texture& t, float u, float v) {
  switch (t.pattern) {
    case TexturePattern::Solid:
      return t.color;
    case TexturePattern::Stripe:
      // One band across the middle, like a racing stripe along the body.
      return std::fabs(u - 0.5f) < 0.16f ? t.accent : t.color;
    case TexturePattern::Checker:
      // Two cells each way: (0.25, 0.75) gives 0 + 1, odd, so the accent.
      return ((static_cast<int>(u * 2) + static_cast<int>(v * 2)) % 2) ? t.accent : t.color;
    case TexturePattern::Dot: {
      float d = std::hypot(u - 0.5f, v - 0.5f) * 2;
      float fade = std::clamp(1 - d, 0.0f, 1.0f);
      Color c = t.color;
      // A smoothstep on alpha alone: halfway out, fade 0.5 gives 0.5, and the corners reach 0.
      c.a *= fade * fade * (3 - 2 * fade);
      return c;
    }
  }
  return t.color;
}

}  // namespace

void Texture::Generate() {
  width = std::clamp(width, 1, 1024);
  height = std::clamp(height, 1, 1024);
  pixels_.resize(static_cast<size_t>(width) * height * 4);
  // The longer side sets the edge softness: 64 x 32 gives 1/64.
  float pixel = 1.0f / static_cast<float>(std::max(width, height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Sample at pixel centres so patterns are symmetric.
      Vector2 uv{(x + 0.5f) / width, (y + 0.5f) / height};
      Color c = PatternAt(*this, uv.x, uv.y);
      for (const TextureShape& s : shapes)
        c = PaintShape(s, uv, pixel, c);
      uint8_t* p = &pixels_[(static_cast<size_t>(y) * width + x) * 4];
      p[0] = Byte(c.r), p[1] = Byte(c.g), p[2] = Byte(c.b), p[3] = Byte(c.a);
    }
  generated_ = true;
  ++revision_;
}

const std::vector<uint8_t>& Texture::pixels() {
  if (!generated_) Generate();
  return pixels_;
}

uint32_t Texture::PixelAt(int x, int y) {
  const uint8_t* p = &pixels()[(static_cast<size_t>(y) * width + x) * 4];
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

Texture& WhiteTexture() {
  static Texture* white = [] {
    auto* t = new Texture;  // lives for the run, like the built-in meshes
    t->width = t->height = 1;
    t->Generate();
    return t;
  }();
  return *white;
}

}  // namespace sw
