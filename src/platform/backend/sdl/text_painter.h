// Draws labels: decodes the UTF-8, shapes and lays it out in the label's rectangle and queues
// one atlas quad per visible glyph.
#pragma once

#include <string_view>

#include "platform/backend/gl/gl_ui_painter.h"
#include "platform/backend/sdl/font_cache.h"
#include "platform/math/vector2.h"

namespace sw {

struct LabelLook {
  float fontSize;  // pixels
  TextAnchor alignment = TextAnchor::MiddleCenter;
  FontStyle style = FontStyle::Normal;
  Color color = Color::white();
};

class TextPainter {
 public:
  TextPainter(FontCache& fonts, GlUiPainter& painter) : fonts_(fonts), painter_(painter) {}

  // A caret's place: the pen after the last glyph, on its baseline, and the line's height.
  struct Caret {
    Vector2 baseline;
    float lineHeight;
  };
  Caret Draw(std::string_view utf8, const UiRect& r, const LabelLook& look);

 private:
  FontCache& fonts_;
  GlUiPainter& painter_;
};

}  // namespace sw
