// Textures are small RGBA images generated from data: a plain colour, a stripe or a checker
// (car body colours), or a soft dot (particles). A backend uploads a texture again whenever its
// revision changes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/color.h"

namespace sw {

enum class TexturePattern { Solid, Stripe, Checker, Dot };
enum class TextureFilter { Bilinear, Point };

class Texture {
 public:
  // Editor-set description of the image.
  TexturePattern pattern = TexturePattern::Solid;
  Color color = Color::white();
  Color accent = Color::black();  // the second colour of stripes and checkers
  int width = 4, height = 4;
  TextureFilter filter = TextureFilter::Bilinear;

  Texture();

  // Regenerates the pixels from the fields above (also done on first use of pixels()).
  void Generate();
  const std::vector<uint8_t>& pixels();  // width * height * 4 bytes, bottom row first
  uint32_t PixelAt(int x, int y);        // 0xRRGGBBAA

  // Identity and change counter for GPU caches; ids are never reused within a run.
  uint64_t uid() const { return uid_; }
  uint32_t revision() const { return revision_; }

 private:
  uint64_t uid_;
  uint32_t revision_ = 0;
  bool generated_ = false;
  std::vector<uint8_t> pixels_;
};

// The 1 x 1 white texture drawn when a material has no "_BaseMap".
Texture& WhiteTexture();

}  // namespace sw
