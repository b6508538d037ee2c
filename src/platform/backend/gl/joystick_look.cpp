#include "platform/backend/gl/joystick_look.h"

#include <algorithm>

namespace sw {
namespace {

UiRect Circle(Vector2 centre, float radius) {
  return {centre.x - radius, centre.y - radius, radius * 2, radius * 2};
}

}  // namespace

void PaintJoystick(const Joystick& stick, float scale, GlUiPainter& painter) {
  if (!stick.visible()) return;
  float radius = stick.radiusPixels() * scale;
  Vector2 base = stick.baseCenter() * scale;
  Vector2 knob = stick.knobPosition() * scale;
  float rim = std::max(2.0f, radius * 0.035f);
  // A dark edge outside the bright rim keeps the disc visible on a white field as on a dark one.
  float edge = rim * 0.7f;
  painter.Shape(Circle(base, radius + edge), {0, 0, 0, 0.22f}, radius + edge, edge);
  painter.Shape(Circle(base, radius), {0.06f, 0.08f, 0.14f, 0.28f}, radius);
  painter.Shape(Circle(base, radius), {1, 1, 1, 0.85f}, radius, rim);
  float knobRadius = radius * 0.42f;
  // A soft shadow under the knob lifts it off the disc.
  Vector2 drop{0, -knobRadius * 0.08f};
  painter.Shape(Circle(knob + drop, knobRadius * 1.06f), {0, 0, 0, 0.25f}, knobRadius * 1.06f);
  painter.Shape(Circle(knob, knobRadius), {1, 1, 1, 0.95f}, knobRadius);
  painter.Shape(Circle(knob, knobRadius * 0.55f), {0.85f, 0.88f, 0.94f, 1}, knobRadius * 0.55f);
}

}  // namespace sw
