/*
 * Creates the text atlas, then the painter that reads it, and paints each frame's layers between
 * one Begin and End, later ones covering earlier ones.
 */
#include "platform/backend/web/web_interface.h"

#include <emscripten.h>

#include "platform/backend/gl/joystick_look.h"
#include "platform/ui/joystick.h"
#include "platform/ui/ui_draw_list.h"

namespace sw {

bool WebInterface::Init(std::string& error) {
  text_.Create();
  return painter_.Init(text_.atlas(), error);
}

void WebInterface::Draw(int width, int height, float scale) {
  text_.BeginFrame();
  painter_.Begin(width, height);
  interface_.Paint(BuildUiDrawList(), scale, emscripten_get_now() / 1000.0);
  if (Joystick* stick = Joystick::instance()) PaintJoystick(*stick, scale, painter_);
  // The ads are laid out in screen pixels: 1170 framebuffer pixels at scale 3 are 390.
  ads_.Paint(painter_, text_, static_cast<float>(width) / scale, static_cast<float>(height) / scale,
             scale);
  painter_.End();
}

}  // namespace sw
