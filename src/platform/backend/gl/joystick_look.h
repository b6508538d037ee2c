// How the floating joystick looks under the finger: a translucent disc with a bright rim where
// the finger went down, and a solid knob that follows the finger inside it.
#pragma once

#include "platform/backend/gl/gl_ui_painter.h"
#include "platform/ui/joystick.h"

namespace sw {

// `scale` is framebuffer pixels per screen pixel. Draws nothing while the stick is hidden.
void PaintJoystick(const Joystick& stick, float scale, GlUiPainter& painter);

}  // namespace sw
