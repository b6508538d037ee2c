// Where each glyph of a label goes inside its rectangle. Lines break at '\n' and wrap at spaces
// to the rectangle's width; the block of lines sits in the rectangle by the label's alignment.
// Text that would spill out (a word wider than the rectangle, more lines than fit) is drawn
// smaller until it fits, down to half its size; past that, long words break where they reach the
// edge and the lines that still do not fit give way to an ellipsis. So a label never runs off its
// panel, whatever the player typed.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/text.h"

namespace sw {

// How one face measures at one size, in pixels.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual float Advance(char32_t c) = 0;                     // the pen's move past `c`
  virtual float Kerning(char32_t previous, char32_t c) = 0;  // the pair's extra spacing
  virtual float ascent() = 0;      // from the top of a line down to its baseline
  virtual float lineHeight() = 0;  // from one baseline to the next
};

using MetricsAtSize = std::function<FontMetrics&(float pixelSize)>;

struct PlacedGlyph {
  char32_t codepoint;
  float x, baseline;  // pen position, pixels from the rectangle's lower-left corner, y up
};

struct TextLayout {
  float fontSize = 0;  // what the glyphs are drawn at: the asked size, or less to fit
  std::vector<PlacedGlyph> glyphs;
  float endX = 0, endBaseline = 0;  // the pen after the last glyph (where a caret goes)
  float lineHeight = 0;
};

inline constexpr float kSmallestFontSize = 4;

TextLayout LayOutText(const std::u32string& text, float width, float height, TextAnchor alignment,
                      float fontSize, const MetricsAtSize& metricsAt);

}  // namespace sw
