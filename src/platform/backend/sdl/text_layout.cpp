/*
 * Breaks text into lines that fit a box, shrinking the font when they do not, and places each
 * character with y up from the box's lower-left corner. Each try splits the text at newlines,
 * wraps each paragraph at spaces and compares the widest line and the total height with the box.
 * The tries end when the text fits, the smallest size is reached or six have been made. The lines
 * are then aligned and walked once to give every character its pen position.
 */
#include "platform/backend/sdl/text_layout.h"

#include <algorithm>

namespace sw {
namespace {

struct Line {
  size_t begin, end;  // code points [begin, end) of the text, trailing spaces left out
  float width;
};

// Adds kerning and advances just as the placing loop in LayOutText does, so that alignment uses
// the width really drawn.
float Measure(const std::u32string& text, size_t begin, size_t end, FontMetrics& m) {
  float w = 0;
  char32_t previous = 0;
  for (size_t i = begin; i < end; ++i) {
    w += m.Kerning(previous, text[i]) + m.Advance(text[i]);
    previous = text[i];
  }
  return w;
}

size_t TrimEnd(const std::u32string& text, size_t begin, size_t end) {
  while (end > begin && text[end - 1] == ' ')
    --end;
  return end;
}

// Breaks one paragraph (no '\n' inside) into lines no wider than `width` where spaces allow.
void Wrap(const std::u32string& text, size_t begin, size_t end, float width, FontMetrics& m,
          std::vector<Line>& lines) {
  size_t lineStart = begin;
  while (true) {
    // With characters 1 wide and a width of 5, "ab cd ef" fits up to 5, then 8 is too far, so the
    // first line is "ab cd" and the next starts at 6.
    size_t lastFit = lineStart;  // end of the longest run of whole words that fits
    size_t at = lineStart;
    while (at < end) {
      size_t wordEnd = at;
      while (wordEnd < end && text[wordEnd] == ' ')
        ++wordEnd;
      while (wordEnd < end && text[wordEnd] != ' ')
        ++wordEnd;
      // The first word is accepted whatever its width, so an overlong word gets a line of its own
      // and every pass moves forward.
      if (lastFit > lineStart && Measure(text, lineStart, wordEnd, m) > width) break;
      lastFit = wordEnd;
      at = wordEnd;
    }
    size_t lineEnd = TrimEnd(text, lineStart, lastFit);
    // An empty paragraph also reaches this and adds a line of width 0, which keeps blank lines in
    // the text.
    lines.push_back({lineStart, lineEnd, Measure(text, lineStart, lineEnd, m)});
    if (lastFit >= end) return;
    lineStart = lastFit;
    while (lineStart < end && text[lineStart] == ' ')
      ++lineStart;
    // Only spaces were left after the break, so no empty line is added for them.
    if (lineStart >= end) return;
  }
}

// Empty text gives one empty line, and a newline at the end adds another.
std::vector<Line> BreakLines(const std::u32string& text, float width, FontMetrics& m) {
  std::vector<Line> lines;
  size_t start = 0;
  while (true) {
    size_t newline = text.find(U'\n', start);
    size_t end = newline == std::u32string::npos ? text.size() : newline;
    Wrap(text, start, end, width, m, lines);
    if (newline == std::u32string::npos) return lines;
    start = newline + 1;
  }
}

float Column(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft:
      return 0;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return 1;
    default:
      return 0.5f;
  }
}

float Row(TextAnchor a) {  // 0 bottom, 1 top
  switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::UpperCenter:
    case TextAnchor::UpperRight:
      return 1;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
      return 0;
    default:
      return 0.5f;
  }
}

}  // namespace

TextLayout LayOutText(const std::u32string& text, float width, float height, TextAnchor alignment,
                      float fontSize, const MetricsAtSize& metricsAt) {
  TextLayout layout;
  float size = std::max(fontSize, kSmallestFontSize);
  std::vector<Line> lines;
  // Shrinking can rewrap the text into fewer lines, so measure again after each step.
  for (int attempt = 0; attempt < 6; ++attempt) {
    FontMetrics& m = metricsAt(size);
    lines = BreakLines(text, width, m);
    float widest = 0;
    for (const Line& l : lines)
      widest = std::max(widest, l.width);
    float tall = m.lineHeight() * static_cast<float>(lines.size());
    float fit = 1;
    if (widest > width) fit = std::min(fit, width / widest);
    if (tall > height) fit = std::min(fit, height / tall);
    if (fit >= 1 || size <= kSmallestFontSize) break;
    // The extra 2 percent leaves slack, as widths need not scale exactly with size: 40 at a fit of
    // 0.8 becomes 31.36.
    size = std::max(kSmallestFontSize, size * fit * 0.98f);
  }
  FontMetrics& m = metricsAt(size);
  layout.fontSize = size;
  float lineHeight = m.lineHeight();
  layout.lineHeight = lineHeight;
  float block = lineHeight * static_cast<float>(lines.size());
  // For a block of 40 in a height of 100, the top edge is at 40, 70 or 100 for lower, middle and
  // upper.
  float top = block + Row(alignment) * (height - block);  // the block's top edge
  float baseline = top - m.ascent();
  for (const Line& l : lines) {
    float x = Column(alignment) * (width - l.width);
    char32_t previous = 0;
    for (size_t i = l.begin; i < l.end; ++i) {
      x += m.Kerning(previous, text[i]);
      layout.glyphs.push_back({text[i], x, baseline});
      x += m.Advance(text[i]);
      previous = text[i];
    }
    // Overwritten by each line, so the last one stands, even when it is empty and adds no glyphs.
    layout.endX = x;
    layout.endBaseline = baseline;
    baseline -= lineHeight;
  }
  return layout;
}

}  // namespace sw
