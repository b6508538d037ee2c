/*
 * Picks which graphic a control tints and with what colour; not being interactable wins over being
 * pressed.
 */
#include "platform/ui/selectable.h"

#include "platform/engine/game_object.h"

namespace sw {

Graphic* Selectable::targetGraphic() const {
  if (Graphic* g = targetGraphic_.get()) return g;
  return GetComponent<Graphic>();
}

Color Selectable::tint() const {
  if (!interactable_) return disabledColor_;
  return pressed() ? pressedColor_ : normalColor_;
}

}  // namespace sw
