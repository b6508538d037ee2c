#include "platform/backend/gl/text_layout.h"

#include <algorithm>
#include <cmath>

namespace sw {
namespace {

constexpr char32_t kEllipsis = U'\u2026';
// Shrinking stops at this share of the asked size; past it long words break and extra lines go.
constexpr float kSmallestShare = 0.5f;

struct Line {
  size_t begin, end;  // code points [begin, end) of the text, trailing spaces left out
  float width;
  bool ellipsis = false;  // the text went on past this line, cut for want of room
};

float Measure(const std::u32string& text, size_t begin, size_t end, LineShaper& m) {
  return begin < end ? m.Shape(std::u32string_view(text).substr(begin, end - begin)).width : 0;
}

size_t TrimEnd(const std::u32string& text, size_t begin, size_t end) {
  while (end > begin && text[end - 1] == ' ')
    --end;
  return end;
}

// The longest start of [begin, end) no wider than `width`, at least one code point.
size_t FittingPrefix(const std::u32string& text, size_t begin, size_t end, float width,
                     LineShaper& m) {
  size_t cut = begin + 1;
  while (cut < end && Measure(text, begin, cut + 1, m) <= width)
    ++cut;
  return cut;
}

// Breaks one paragraph (no '\n' inside) into lines no wider than `width` where spaces allow;
// with `breakWords`, a word wider than a whole line breaks where it reaches the edge.
void Wrap(const std::u32string& text, size_t begin, size_t end, float width, bool breakWords,
          LineShaper& m, std::vector<Line>& lines) {
  size_t lineStart = begin;
  while (true) {
    size_t lastFit = lineStart;  // end of the longest run of whole words that fits
    for (size_t at = lineStart; at < end;) {
      size_t wordEnd = at;
      while (wordEnd < end && text[wordEnd] == ' ')
        ++wordEnd;
      while (wordEnd < end && text[wordEnd] != ' ')
        ++wordEnd;
      if (Measure(text, lineStart, wordEnd, m) > width) {
        if (lastFit == lineStart && breakWords)
          lastFit = FittingPrefix(text, lineStart, wordEnd, width, m);
        else if (lastFit == lineStart)
          lastFit = wordEnd;  // an overlong word stands alone on its line
        break;
      }
      lastFit = at = wordEnd;
    }
    size_t lineEnd = TrimEnd(text, lineStart, lastFit);
    lines.push_back({lineStart, lineEnd, Measure(text, lineStart, lineEnd, m)});
    lineStart = lastFit;
    while (lineStart < end && text[lineStart] == ' ')
      ++lineStart;
    if (lineStart >= end) return;
  }
}

std::vector<Line> BreakLines(const std::u32string& text, float width, bool breakWords,
                             LineShaper& m) {
  std::vector<Line> lines;
  size_t start = 0;
  while (true) {
    size_t newline = text.find(U'\n', start);
    size_t end = newline == std::u32string::npos ? text.size() : newline;
    if (start == end)
      lines.push_back({start, end, 0});
    else
      Wrap(text, start, end, width, breakWords, m, lines);
    if (newline == std::u32string::npos) return lines;
    start = newline + 1;
  }
}

// Keeps the lines that fit in `height` (one at least); the last kept one ends in an ellipsis.
void Truncate(const std::u32string& text, float width, float height, LineShaper& m,
              std::vector<Line>& lines) {
  size_t fit = std::max<size_t>(1, static_cast<size_t>(std::floor(height / m.lineHeight())));
  if (lines.size() <= fit) return;
  lines.resize(fit);
  Line& last = lines.back();
  float mark = m.Shape(std::u32string_view(&kEllipsis, 1)).width;
  while (last.end > last.begin && Measure(text, last.begin, last.end, m) + mark > width)
    --last.end;
  last.end = TrimEnd(text, last.begin, last.end);
  last.width = Measure(text, last.begin, last.end, m) + mark;
  last.ellipsis = true;
}

struct Extent {
  float widest = 0, tall = 0;
};

Extent Measure(const std::vector<Line>& lines, LineShaper& m) {
  Extent e;
  for (const Line& l : lines)
    e.widest = std::max(e.widest, l.width);
  e.tall = m.lineHeight() * static_cast<float>(lines.size());
  return e;
}

// Wraps `text` at spaces into `lines`; whether they fit in the box.
bool Fits(const std::u32string& text, float width, float height, LineShaper& m,
          std::vector<Line>& lines) {
  lines = BreakLines(text, width, false, m);
  Extent e = Measure(lines, m);
  return e.widest <= width && e.tall <= height;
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
                      float fontSize, const ShaperAtSize& shaperAt) {
  float size = std::max(fontSize, kSmallestFontSize);
  std::vector<Line> lines, tried;
  if (!Fits(text, width, height, shaperAt(size), lines)) {
    float low = std::max(kSmallestFontSize, size * kSmallestShare), high = size;
    if (Fits(text, width, height, shaperAt(low), lines)) {
      // The largest size that fits: wrapping makes the fit jump as words move between lines, so
      // search for it rather than scale by how far the text spills over.
      for (int step = 0; step < 8; ++step) {
        float mid = (low + high) / 2;
        (Fits(text, width, height, shaperAt(mid), tried) ? low : high) = mid;
      }
      Fits(text, width, height, shaperAt(low), lines);
    } else {
      LineShaper& m = shaperAt(low);
      lines = BreakLines(text, width, true, m);
      Truncate(text, width, height, m, lines);
    }
    size = low;
  }
  LineShaper& m = shaperAt(size);

  TextLayout layout;
  layout.fontSize = size;
  layout.lineHeight = m.lineHeight();
  float block = layout.lineHeight * static_cast<float>(lines.size());
  float top = block + Row(alignment) * (height - block);  // the block's top edge
  float baseline = top - m.ascent();
  for (const Line& l : lines) {
    std::u32string line = text.substr(l.begin, l.end - l.begin);
    if (l.ellipsis) line += kEllipsis;
    ShapedLine shaped = m.Shape(line);
    float left = Column(alignment) * (width - shaped.width);
    for (const ShapedGlyph& g : shaped.glyphs)
      layout.glyphs.push_back({g.id, l.begin + g.cluster, left + g.x, baseline + g.y});
    layout.endX = shaped.rightToLeft ? left : left + shaped.width;
    layout.endBaseline = baseline;
    baseline -= layout.lineHeight;
  }
  return layout;
}

}  // namespace sw
