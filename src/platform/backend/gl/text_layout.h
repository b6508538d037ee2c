// Where each glyph of a label goes inside its rectangle. Lines break at '\n' and wrap at spaces
// to the rectangle's width; the block of lines sits in the rectangle by the label's alignment.
// Text that would spill out (a word wider than the rectangle, more lines than fit) is drawn
// smaller until it fits, down to half its size; past that, long words break where they reach the
// edge and the lines that still do not fit give way to an ellipsis. So a label never runs off its
// panel, whatever the player typed. Each line is shaped on its own (scripts joined, mixed
// directions put in display order) by a LineShaper, which knows the fonts.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/text.h"

namespace sw {

// A glyph of one face of a font chain.
struct GlyphId {
  uint16_t face = 0;
  uint32_t index = 0;
  bool operator==(const GlyphId&) const = default;
};

struct ShapedGlyph {
  GlyphId id;
  float x = 0, y = 0;  // the glyph's origin: from the line's left end, and up from its baseline
  size_t cluster = 0;  // the first code point of the line it stands for
};

// One line shaped: its glyphs in display order (left to right), whatever the script.
struct ShapedLine {
  std::vector<ShapedGlyph> glyphs;
  float width = 0;
  bool rightToLeft = false;  // the line reads right to left, so its end is at its left
};

// How one chain of faces shapes text at one size, in pixels.
class LineShaper {
 public:
  virtual ~LineShaper() = default;
  virtual ShapedLine Shape(std::u32string_view line) = 0;  // no '\n' inside
  virtual float ascent() = 0;      // from the top of a line down to its baseline
  virtual float lineHeight() = 0;  // from one baseline to the next
};

using ShaperAtSize = std::function<LineShaper&(float pixelSize)>;

struct PlacedGlyph {
  GlyphId id;
  size_t cluster;     // the code point of the text it stands for
  float x, baseline;  // its origin, pixels from the rectangle's lower-left corner, y up
};

struct TextLayout {
  float fontSize = 0;  // what the glyphs are drawn at: the asked size, or less to fit
  std::vector<PlacedGlyph> glyphs;
  float endX = 0, endBaseline = 0;  // where the text ends (where a caret goes)
  float lineHeight = 0;
};

inline constexpr float kSmallestFontSize = 4;

TextLayout LayOutText(const std::u32string& text, float width, float height, TextAnchor alignment,
                      float fontSize, const ShaperAtSize& shaperAt);

}  // namespace sw
