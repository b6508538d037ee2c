/*
 * Turns a release over a pressed, usable button into a click.
 */
#include "platform/ui/button.h"

#include "platform/engine/game_object.h"
#include "platform/ui/event_system.h"

namespace sw {

void Button::PointerUp(bool over) {
  // Read before the base handles the release, which may clear it.
  bool wasPressed = pressed();
  Selectable::PointerUp(over);
  if (!over || !wasPressed || !interactable() || !isActiveAndEnabled()) return;
  EventSystem::SelectionScope selected(gameObject());
  onClick.Invoke();
}

}  // namespace sw
