// A button: a finger that goes down on it and comes up over it clicks it, and a click runs the
// hooks bound to `onClick` in order. While they run the button is the event system's current
// selection, so a hook can ask which button called it (the level list's buttons share one).
// A button that is not interactable ignores presses.
#pragma once

#include "platform/engine/hook.h"
#include "platform/engine/reflection.h"
#include "platform/ui/selectable.h"

namespace sw {

class Button final : public Selectable {
 public:
  Hook onClick;

  void PointerUp(bool over) override;

  template <class Info>
  static void Describe(Info& t) {
    Selectable::Describe(t);
    t.Field("onClick", &Button::onClick);
  }
};

}  // namespace sw
