#include "platform/backend/web/canvas_text.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/backend/gl/utf8_text.h"

namespace sw {
namespace {

// One canvas serves every run: it is resized to the run, which also clears it. An OffscreenCanvas
// where the browser has one, else a canvas of the document that is never shown (older phone
// browsers have WebGL 2 but no OffscreenCanvas, or none with a 2D context).
EM_JS(void, sw_canvas_text_open, (), {
  var options = {willReadFrequently : true};
  var g = typeof OffscreenCanvas == 'function' ? new OffscreenCanvas(8, 8).getContext('2d', options)
                                               : null;
  Module.swTextContext = g || document.createElement('canvas').getContext('2d', options);
});

EM_JS(void, sw_canvas_text_metrics, (const char* font, float* out), {
  var g = Module.swTextContext;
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

// A run whose script's face has not come yet (the page fetches those faces only when a label
// needs one) is measured and drawn in a fallback meanwhile; the face is asked for here, and
// sw_canvas_text_faces_came tells once it is there.
EM_JS(void, sw_canvas_text_ask_faces, (const char* font, const char* text), {
  var fonts = typeof document == 'object' ? document.fonts : null;
  var f = UTF8ToString(font), t = UTF8ToString(text);
  if (!fonts || fonts.check(f, t)) return;
  fonts.load(f, t).then(
      function() {
        if (fonts.check(f, t)) Module.swFacesCame = true;
      },
      function(e) { console.warn('fonts: ' + e.message); });
});

EM_JS(int, sw_canvas_text_faces_came, (), {
  var came = Module.swFacesCame;
  Module.swFacesCame = false;
  return came ? 1 : 0;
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
  char buffer[96];
  // The page's Quicksand (the desktop's face) for what it covers, the desktop's faces of other
  // scripts (start.js), the phone's fonts for the rest.
  std::snprintf(buffer, sizeof buffer, "%s %.2fpx Quicksand, 'Stackway Scripts', sans-serif",
                bold ? "bold" : "500", size);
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

// Runs are drawn at a few raster sizes and scaled to the size asked, so a label that grows
// smoothly (a name over a car as the camera nears) reuses its pictures.
int RasterSize(float pixelSize) {
  int size = std::max(static_cast<int>(std::lround(pixelSize)), 6);
  if (size <= 24) return size;
  if (size <= 96) return (size + 2) / 4 * 4;
  return std::min((size + 4) / 8 * 8, 320);
}

}  // namespace

void CanvasText::Create() {
  sw_canvas_text_open();
  atlas_.Create();
}

CanvasText::Shaper::Shaper(CanvasText& owner, float size, bool bold)
    : owner_(owner),
      raster_(RasterSize(size)),
      scale_(size / static_cast<float>(raster_)),
      bold_(bold) {}

ShapedLine CanvasText::Shaper::Shape(std::u32string_view line) {
  ShapedLine out;
  if (line.empty()) return out;
  uint32_t run = owner_.RunIndex(Encode(line), raster_, bold_);
  out.width = owner_.runs_[run].width * scale_;
  out.glyphs.push_back({{static_cast<uint16_t>(bold_), run}, 0, 0, 0});
  return out;
}

const CanvasText::Metrics& CanvasText::MetricsOf(int raster, bool bold) {
  auto found = metrics_.find({raster, bold});
  if (found != metrics_.end()) return found->second;
  float m[2] = {0, 0};
  sw_canvas_text_metrics(Font(static_cast<float>(raster), bold).c_str(), m);
  return metrics_.emplace(std::make_pair(raster, bold), Metrics{m[0], m[1]}).first->second;
}

uint32_t CanvasText::RunIndex(const std::string& utf8, int raster, bool bold) {
  auto key = std::make_tuple(utf8, raster, bold);
  auto found = runIndex_.find(key);
  if (found != runIndex_.end()) return found->second;
  std::string font = Font(static_cast<float>(raster), bold);
  sw_canvas_text_ask_faces(font.c_str(), utf8.c_str());
  float width = sw_canvas_text_width(font.c_str(), utf8.c_str());
  runs_.push_back({utf8, raster, bold, width});
  auto index = static_cast<uint32_t>(runs_.size() - 1);
  runIndex_.emplace(std::move(key), index);
  return index;
}

void CanvasText::BeginFrame() {
  // Runs are named by index only within a frame, so between frames they can all go: when the
  // atlas filled up, when changing texts (a countdown) have piled up too many, or when a face
  // came that runs drawn in a fallback were waiting for.
  bool facesCame = sw_canvas_text_faces_came() != 0;
  if (!facesCame && !atlasFull_ && runs_.size() < kMaxRuns) return;
  atlas_.Reset();
  atlasFull_ = false;
  runs_.clear();
  runIndex_.clear();
  pictures_.clear();
  shapers_.clear();
}

const CanvasText::Picture* CanvasText::PictureOf(uint32_t run, Color tint) {
  Picture& p = pictures_[run];
  uint32_t packed = Packed(tint);
  if (p.generation == atlas_.generation() && (!p.colour || p.tint == packed)) return &p;
  if (atlasFull_) return nullptr;
  const Run& r = runs_[run];
  constexpr int kPad = 2;
  // A run wider than the atlas is drawn smaller and stretched back.
  float shrink = std::min(1.f, static_cast<float>(GlyphAtlas::kSize - 8) / (r.width + 2 * kPad));
  const Metrics& m = MetricsOf(r.raster, r.bold);
  std::string font = Font(static_cast<float>(r.raster) * shrink, r.bold);
  p.stretch = 1 / shrink;
  p.pad = kPad;
  p.width = static_cast<int>(std::ceil(r.width * shrink)) + 2 * kPad;
  p.height = static_cast<int>(std::ceil((m.ascent + m.descent) * shrink)) + 2 * kPad;
  pixels_.assign(static_cast<size_t>(p.width) * p.height * 4, 0);
  int baseline = kPad + static_cast<int>(std::ceil(m.ascent * shrink));
  p.below = p.height - baseline;
  auto draw = [&](const char* colour) {
    return sw_canvas_text_draw(font.c_str(), r.utf8.c_str(), colour, kPad, baseline, p.width,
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
    return shapers_.try_emplace({size, bold}, *this, size, bold).first->second;
  };
  TextLayout layout = LayOutText(text, r.width, r.height, look.alignment, look.fontSize, shaperAt);
  float scale = layout.fontSize / static_cast<float>(RasterSize(layout.fontSize));
  for (const PlacedGlyph& g : layout.glyphs) {
    const Picture* p = PictureOf(g.id.index, look.color);
    if (!p) continue;
    float k = scale * p->stretch;
    float x = r.x + g.x, baseline = r.y + g.baseline;
    if (k == 1) x = std::round(x), baseline = std::round(baseline);  // crisp at its raster size
    UiRect quad{x - static_cast<float>(p->pad) * k, baseline - static_cast<float>(p->below) * k,
                static_cast<float>(p->width) * k, static_cast<float>(p->height) * k};
    painter_.Glyph(quad, p->region, look.color, p->colour);
  }
  return {{r.x + layout.endX, r.y + layout.endBaseline}, layout.lineHeight};
}

}  // namespace sw
