// What draws a label's text into the interface batch. The desktop shapes and rasterises glyphs
// itself (FreeType, HarfBuzz, FriBidi); the browser draws whole runs with its own canvas text.
#pragma once

#include <string_view>

#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace sw {

struct LabelLook {
  float fontSize;  // pixels
  TextAnchor alignment = TextAnchor::MiddleCenter;
  FontStyle style = FontStyle::Normal;
  Color color = Color::white();
};

class LabelPainter {
 public:
  virtual ~LabelPainter() = default;

  // A caret's place: the pen after the text, on its last baseline, and the line's height.
  struct Caret {
    Vector2 baseline;
    float lineHeight;
  };
  // Lays `utf8` out in `r` (framebuffer pixels) and queues its pictures.
  virtual Caret Draw(std::string_view utf8, const UiRect& r, const LabelLook& look) = 0;
};

}  // namespace sw
