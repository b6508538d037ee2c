// Draws labels: decodes the UTF-8, shapes and lays it out in the label's rectangle and queues
// one atlas quad per visible glyph.
#pragma once

#include <string_view>

#include "platform/backend/gl/gl_ui_painter.h"
#include "platform/backend/gl/label_painter.h"
#include "platform/backend/sdl/font_cache.h"

namespace sw {

class TextPainter final : public LabelPainter {
 public:
  TextPainter(FontCache& fonts, GlUiPainter& painter) : fonts_(fonts), painter_(painter) {}

  Caret Draw(std::string_view utf8, const UiRect& r, const LabelLook& look) override;

 private:
  FontCache& fonts_;
  GlUiPainter& painter_;
};

}  // namespace sw
