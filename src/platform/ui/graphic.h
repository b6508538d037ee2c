// Base of what an interface element shows: a colour (with the alpha that fades drive) and whether
// a press on it is caught (raycast target). A caught press goes to the element, or to the button
// above it, and never reaches what lies beneath; the floating joystick and the game's touch
// reading ignore fingers that begin on one.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/math/color.h"
#include "platform/ui/rect_transform.h"

namespace sw {

class Graphic : public Component {
 public:
  [[nodiscard]] Color color() const { return color_; }
  void color(Color c) { color_ = c; }
  [[nodiscard]] bool raycastTarget() const { return raycastTarget_; }
  void raycastTarget(bool on) { raycastTarget_ = on; }

  // The element's RectTransform, or nullptr when the object has none (it then shows nothing).
  [[nodiscard]] RectTransform* rectTransform() const { return GetComponent<RectTransform>(); }
  // Shown this frame: enabled, on an active object, with a rectangle on a canvas.
  [[nodiscard]] bool visible() const;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("color", &Graphic::color_);
    t.Field("raycastTarget", &Graphic::raycastTarget_);
  }

 protected:
  explicit Graphic(bool raycastTarget) : raycastTarget_(raycastTarget) {}

 private:
  Color color_ = Color::white();
  bool raycastTarget_;
};

}  // namespace sw
