// Base of the controls a finger presses (buttons, the text input). A control that is not
// interactable ignores presses and shows its graphic dimmed; one held by a finger shows it
// darkened. The event system decides what a press reaches (event_system.h).
#pragma once

#include "platform/engine/component.h"
#include "platform/math/color.h"
#include "platform/ui/graphic.h"

namespace sw {

class Selectable : public Component {
 public:
  [[nodiscard]] bool interactable() const { return interactable_; }
  void interactable(bool on) { interactable_ = on; }
  // The graphic the control's state tints: the one set in data, else the object's own image.
  [[nodiscard]] Graphic* targetGraphic() const;
  // What the renderer multiplies the target graphic's colour by this frame.
  [[nodiscard]] Color tint() const;
  // Held down by a finger that began on it.
  [[nodiscard]] bool pressed() const { return pressedBy_ > 0; }

  // The event system's calls, in this order for one finger: down, then up (over it or not).
  virtual void PointerDown() { ++pressedBy_; }
  virtual void PointerUp(bool over) {
    (void)over;
    if (pressedBy_ > 0) --pressedBy_;
  }

  template <class Info>
  static void Describe(Info& t) {
    t.Field("interactable", &Selectable::interactable_);
    t.Field("targetGraphic", &Selectable::targetGraphic_);
    t.Field("normalColor", &Selectable::normalColor_);
    t.Field("pressedColor", &Selectable::pressedColor_);
    t.Field("disabledColor", &Selectable::disabledColor_);
  }

  void OnDisabled() override { pressedBy_ = 0; }

 private:
  bool interactable_ = true;
  Ref<Graphic> targetGraphic_;
  Color normalColor_ = Color::white();
  Color pressedColor_{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
  int pressedBy_ = 0;
};

}  // namespace sw
