#include "platform/backend/web/canvas_text.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/backend/gl/utf8_text.h"

namespace sw {
namespace {

// One canvas serves every run: it is resized to the run, which also clears it.
EM_JS(void, sw_canvas_text_metrics, (const char* font, float* out), {
  var g = Module.swTextContext || (Module.swTextContext = new OffscreenCanvas(8, 8).getContext(
                                       '2d', {willReadFrequently : true}));
  g.font = UTF8ToString(font);
  var m = g.measureText('Hgjy');
  var heap = new Float32Array(wasmMemory.buffer);
  heap[out >> 2] = m.fontBoundingBoxAscent;
  heap[(out >> 2) + 1] = m.fontBoundingBoxDescent;
});

EM_JS(float, sw_canvas_text_width, (const char* font, const char* text), {
  var g = Module.swTextContext;
  g.font = UTF8ToString(font);
  return g.measureText(UTF8ToString(text)).width;
});

// Draws the run at (x, baseline) on a `width` x `height` canvas in `colour` ("#rrggbb") and
// copies its RGBA (not premultiplied) to `out`; 1 when some pixel is not grey (a colour glyph).
EM_JS(int, sw_canvas_text_draw,
      (const char* font, const char* text, const char* colour, int x, int baseline, int width,
       int height, uint8_t* out),
      {
        var g = Module.swTextContext;
        g.canvas.width = width;
        g.canvas.height = height;
        g.font = UTF8ToString(font);
        g.fillStyle = UTF8ToString(colour);
        g.textBaseline = 'alphabetic';
        g.fillText(UTF8ToString(text), x, baseline);
        var data = g.getImageData(0, 0, width, height).data;
        new Uint8Array(wasmMemory.buffer).set(data, out);
        var tinted = UTF8ToString(colour) != '#ffffff';
        for (var i = 0; i < data.length; i += 4)
          if (data[i + 3] > 0 && (tinted || data[i] != data[i + 1] || data[i + 1] != data[i + 2]))
            return 1;
        return 0;
      });

std::string Font(float size, bool bold) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%s%.2fpx sans-serif", bold ? "bold " : "", size);
  return buffer;
}

std::string Encode(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

uint32_t Packed(Color c) {
  auto byte = [](float v) {
    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
  };
  return byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

}  // namespace

CanvasText::Shaper::Shaper(CanvasText& owner, float size, bool bold)
    : owner_(owner), size_(size), bold_(bold) {
  float metrics[2] = {0, 0};
  sw_canvas_text_metrics(Font(size, bold).c_str(), metrics);
  ascent_ = metrics[0];
  descent_ = metrics[1];
}

ShapedLine CanvasText::Shaper::Shape(std::u32string_view line) {
  ShapedLine out;
  if (line.empty()) return out;
  uint32_t run = owner_.RunIndex(Encode(line), size_, bold_);
  out.width = owner_.runs_[run].width;
  out.glyphs.push_back({{static_cast<uint16_t>(bold_), run}, 0, 0, 0});
  return out;
}

uint32_t CanvasText::RunIndex(const std::string& utf8, float size, bool bold) {
  auto key = std::make_tuple(utf8, size, bold);
  auto found = runIndex_.find(key);
  if (found != runIndex_.end()) return found->second;
  float width = sw_canvas_text_width(Font(size, bold).c_str(), utf8.c_str());
  runs_.push_back({utf8, size, bold, width});
  auto index = static_cast<uint32_t>(runs_.size() - 1);
  runIndex_.emplace(std::move(key), index);
  return index;
}

void CanvasText::BeginFrame() {
  if (!atlasFull_) return;
  atlas_.Reset();
  atlasFull_ = false;
}

const CanvasText::Picture* CanvasText::PictureOf(uint32_t run, Color tint) {
  Picture& p = pictures_[run];
  uint32_t packed = Packed(tint);
  if (p.generation == atlas_.generation() && (!p.colour || p.tint == packed)) return &p;
  if (atlasFull_) return nullptr;
  const Run& r = runs_[run];
  float metrics[2] = {0, 0};
  std::string font = Font(r.size, r.bold);
  sw_canvas_text_metrics(font.c_str(), metrics);
  p.pad = 2;
  p.width = static_cast<int>(std::ceil(r.width)) + 2 * p.pad;
  p.height = static_cast<int>(std::ceil(metrics[0] + metrics[1])) + 2 * p.pad;
  p.width = std::min(p.width, GlyphAtlas::kSize - 4);  // wider than the atlas: clipped
  pixels_.assign(static_cast<size_t>(p.width) * p.height * 4, 0);
  int baseline = p.pad + static_cast<int>(std::ceil(metrics[0]));
  p.below = p.height - baseline;
  auto draw = [&](const char* colour) {
    return sw_canvas_text_draw(font.c_str(), r.utf8.c_str(), colour, p.pad, baseline, p.width,
                               p.height, pixels_.data()) != 0;
  };
  p.colour = draw("#ffffff");
  std::optional<AtlasRegion> region;
  if (p.colour) {
    // Drawn again in the label's colour, so its letters take it and its emoji keep theirs.
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%06x", packed);
    draw(colour);
    p.tint = packed;
    for (size_t i = 0; i < pixels_.size(); i += 4)
      for (size_t c = 0; c < 3; ++c)
        pixels_[i + c] = static_cast<uint8_t>(pixels_[i + c] * pixels_[i + 3] / 255);
    region = atlas_.AddColour(pixels_.data(), p.width, p.height, p.width * 4);
  } else {
    std::vector<uint8_t> coverage(static_cast<size_t>(p.width) * p.height);
    for (size_t i = 0; i < coverage.size(); ++i)
      coverage[i] = pixels_[i * 4 + 3];
    region = atlas_.AddCoverage(coverage.data(), p.width, p.height, p.width);
  }
  if (!region) {
    atlasFull_ = true;
    p.generation = 0;
    return nullptr;
  }
  p.region = *region;
  p.generation = atlas_.generation();
  return &p;
}

LabelPainter::Caret CanvasText::Draw(std::string_view utf8, const UiRect& r,
                                     const LabelLook& look) {
  std::u32string text = DecodeForDisplay(utf8);
  bool bold = look.style == FontStyle::Bold;
  ShaperAtSize shaperAt = [&](float size) -> LineShaper& {
    float rounded = std::max(1.f, std::round(size * 4) / 4);  // a few sizes, many reuses
    return shapers_.try_emplace({rounded, bold}, *this, rounded, bold).first->second;
  };
  TextLayout layout = LayOutText(text, r.width, r.height, look.alignment, look.fontSize, shaperAt);
  for (const PlacedGlyph& g : layout.glyphs) {
    const Picture* p = PictureOf(g.id.index, look.color);
    if (!p) continue;
    float x = std::round(r.x + g.x), baseline = std::round(r.y + g.baseline);
    UiRect quad{x - static_cast<float>(p->pad), baseline - static_cast<float>(p->below),
                static_cast<float>(p->width), static_cast<float>(p->height)};
    painter_.Glyph(quad, p->region, look.color, p->colour);
  }
  return {{r.x + layout.endX, r.y + layout.endBaseline}, layout.lineHeight};
}

}  // namespace sw
