/*
 * Passes a press on to the menu music player held in the feedback state; when none is there, the
 * press does nothing.
 */
#include "game/ui/click_effect.h"

#include "game/feedback/feedback_state.h"
#include "game/feedback/main_menu_musics.h"

namespace stackway {

void ClickEffect::OnPointerDown(const sw::PointerEvent&) {
  if (MainMenuMusics* musics = FeedbackState::Current().menuMusics.get()) musics->PlayClickEffect();
}

}  // namespace stackway
