// Labels drawn by the browser's own canvas text, so every script, right-to-left line and emoji
// shows as the phone shows it elsewhere. A line is one run: the browser measures it (the layout
// wraps, shrinks and truncates with those widths, as on the desktop) and draws it whole into an
// OffscreenCanvas, whose pixels go into the glyph atlas once and are reused while the atlas
// keeps them. A run with colours in it (an emoji) keeps them, drawn in the label's colour.
// Without OffscreenCanvas the runs are drawn on a document canvas that is never shown.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/backend/gl/gl_ui_painter.h"
#include "platform/backend/gl/glyph_atlas.h"
#include "platform/backend/gl/label_painter.h"
#include "platform/backend/gl/text_layout.h"

namespace sw {

class CanvasText final : public LabelPainter {
 public:
  explicit CanvasText(GlUiPainter& painter) : painter_(painter) {}

  // Makes the canvas runs are drawn on and the atlas (which needs the WebGL context).
  void Create();
  [[nodiscard]] const GlyphAtlas& atlas() const { return atlas_; }
  // Starts the atlas over when it ran out of room during the last frame.
  void BeginFrame();

  Caret Draw(std::string_view utf8, const UiRect& r, const LabelLook& look) override;

 private:
  static constexpr size_t kMaxRuns = 2048;
  struct Run {
    std::string utf8;
    int raster;  // pixel size it is measured and drawn at
    bool bold;
    float width;
  };
  struct Metrics {
    float ascent, descent;
  };
  struct Picture {
    uint32_t generation = 0;
    AtlasRegion region{};
    int width = 0, height = 0, pad = 0;
    int below = 0;      // rows under the baseline
    float stretch = 1;  // drawn this much smaller than its raster size (a very wide run)
    bool colour = false;
    uint32_t tint = 0;  // the label colour a colour run was drawn in
  };
  // The runs of one style at one size, as the layout asks for them.
  class Shaper final : public LineShaper {
   public:
    Shaper(CanvasText& owner, float size, bool bold);
    ShapedLine Shape(std::u32string_view line) override;
    float ascent() override { return owner_.MetricsOf(raster_, bold_).ascent * scale_; }
    float lineHeight() override {
      const Metrics& m = owner_.MetricsOf(raster_, bold_);
      return (m.ascent + m.descent) * scale_;
    }

   private:
    CanvasText& owner_;
    int raster_;
    float scale_;  // the size asked over the raster size
    bool bold_;
  };

  const Metrics& MetricsOf(int raster, bool bold);
  uint32_t RunIndex(const std::string& utf8, int raster, bool bold);
  const Picture* PictureOf(uint32_t run, Color tint);

  GlUiPainter& painter_;
  GlyphAtlas atlas_;
  std::vector<Run> runs_;
  std::map<std::tuple<std::string, int, bool>, uint32_t> runIndex_;
  std::map<std::pair<int, bool>, Metrics> metrics_;
  std::map<uint32_t, Picture> pictures_;
  std::map<std::pair<float, bool>, Shaper> shapers_;
  std::vector<uint8_t> pixels_;
  bool atlasFull_ = false;
};

}  // namespace sw
