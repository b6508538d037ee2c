// Textures are small RGBA images generated from data: a plain colour, a stripe or a checker
// (car body colours), or a soft dot (particles), with vector shapes painted over it in order
// (interface icons). A backend uploads a texture again whenever its
// revision changes, and keys its copy by the never-reused instance id.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/reflection.h"
#include "platform/engine/resources.h"
#include "platform/math/color.h"
#include "platform/render/texture_shapes.h"

namespace sw {

enum class TexturePattern { Solid, Stripe, Checker, Dot };
enum class TextureFilter { Bilinear, Point };

template <>
struct EnumNames<TexturePattern> {
  static constexpr std::pair<const char*, TexturePattern> values[] = {
      {"Solid", TexturePattern::Solid},
      {"Stripe", TexturePattern::Stripe},
      {"Checker", TexturePattern::Checker},
      {"Dot", TexturePattern::Dot}};
};
template <>
struct EnumNames<TextureFilter> {
  static constexpr std::pair<const char*, TextureFilter> values[] = {
      {"Bilinear", TextureFilter::Bilinear}, {"Point", TextureFilter::Point}};
};

class Texture final : public Asset {
 public:
  // Editor-set description of the image; call Generate() after changing it in code.
  TexturePattern pattern = TexturePattern::Solid;
  Color color = Color::white();
  Color accent = Color::black();  // the second colour of stripes and checkers
  int width = 4, height = 4;      // clamped to 1..1024
  TextureFilter filter = TextureFilter::Bilinear;
  std::vector<TextureShape> shapes;  // painted over the pattern, first to last

  // Regenerates the pixels from the fields above (done on first use of pixels() too).
  void Generate();
  const std::vector<uint8_t>& pixels();  // width * height * 4 bytes, bottom row first
  uint32_t PixelAt(int x, int y);        // 0xRRGGBBAA
  [[nodiscard]] uint32_t revision() const { return revision_; }

  template <class Info>
  static void Describe(Info& t) {
    t.Field("pattern", &Texture::pattern);
    t.Field("color", &Texture::color);
    t.Field("accent", &Texture::accent);
    t.Field("width", &Texture::width);
    t.Field("height", &Texture::height);
    t.Field("filter", &Texture::filter);
    t.Field("shapes", &Texture::shapes);
  }

 private:
  uint32_t revision_ = 0;
  bool generated_ = false;
  std::vector<uint8_t> pixels_;
};

// The 1 x 1 white texture drawn when a material has no "_BaseMap".
Texture& WhiteTexture();

}  // namespace sw
