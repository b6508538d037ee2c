/*
 * Replaces the label's scene wording once, at start, and only when `buyUi` is set.
 */
#include "game/ui/play_button.h"

#include "platform/engine/game_object.h"

namespace stackway {

void PlayButton::OnStart() {
  textUi = gameObject().GetComponentInChildren<sw::Text>(true);
  if (buyUi && textUi) textUi->text(text);
}

}  // namespace stackway
