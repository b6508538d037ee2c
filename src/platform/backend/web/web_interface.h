// The browser's interface layer, drawn over the scene in the same frame through the shared GL
// passes: the canvases (menus, panels, name labels above the cars) with their text drawn by the
// browser's canvas text, then the floating joystick, then the stand-in ads on top.
#pragma once

#include <string>

#include "platform/backend/gl/ad_overlay.h"
#include "platform/backend/gl/gl_ui_painter.h"
#include "platform/backend/gl/interface_painter.h"
#include "platform/backend/web/canvas_text.h"

namespace sw {

class WebInterface {
 public:
  // The ads' state outlives the interface's GL side (made again after a lost context).
  explicit WebInterface(AdOverlay& ads) : ads_(ads) {}
  // Needs the WebGL context; false with `error` set if the program does not build.
  bool Init(std::string& error);
  // `width` x `height` framebuffer pixels, `scale` of them per screen pixel.
  void Draw(int width, int height, float scale);

 private:
  GlUiPainter painter_;
  CanvasText text_{painter_};
  InterfacePainter interface_{painter_, text_};
  AdOverlay& ads_;
};

}  // namespace sw
