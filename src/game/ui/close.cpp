/*
 * Deactivates the object it sits on, which hides its children too.
 */
#include "game/ui/close.h"

#include "platform/engine/game_object.h"

namespace stackway {

void Close::Closed() {
  gameObject().SetActive(false);
}

}  // namespace stackway
