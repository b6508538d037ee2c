// Paints what the canvases show (the UI room's draw list, and the image on a canvas's own object):
// world-space canvases first, as they hang in the scene (the name labels above the cars, turned
// to face the camera), then the screen-space ones over them.
// Pictures draw as textures, plain images as flat colour, rounded unless they reach the screen's
// edge; labels through the label painter; the focused name field blinks a caret.
#pragma once

#include "platform/backend/gl/gl_ui_painter.h"
#include "platform/backend/gl/label_painter.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_draw_list.h"

namespace sw {

class InterfacePainter {
 public:
  InterfacePainter(GlUiPainter& painter, LabelPainter& text) : painter_(painter), text_(text) {}

  // `scale` is framebuffer pixels per screen pixel; `seconds` a real-time clock for the caret.
  void Paint(const UiDrawList& list, float scale, double seconds);

 private:
  void PaintItem(const UiDrawItem& item, float scale, bool inWorld);
  void PaintCaret(float scale, double seconds);

  GlUiPainter& painter_;
  LabelPainter& text_;
  const Text* caretLabel_ = nullptr;  // the focused field's text, when it drew this frame
  LabelPainter::Caret caret_{};
};

}  // namespace sw
