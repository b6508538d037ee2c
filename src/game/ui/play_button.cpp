/*
 * Replaces the button's label once, at start, if MenuState holds a replacement; otherwise the
 * scene's own text stays.
 */
#include "game/ui/play_button.h"

#include "game/ui/menu_state.h"
#include "platform/engine/game_object.h"

namespace stackway {

void PlayButton::OnStart() {
  textUi = gameObject().GetComponentInChildren<sw::Text>(true);
  const PlayLabel& label = MenuState::Current().playLabel;
  if (label.replaced && textUi) textUi->text(label.text);
}

}  // namespace stackway
