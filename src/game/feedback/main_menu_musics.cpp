/*
 * Keeps one instance in charge across scenes: creation either claims the slot in FeedbackState or
 * destroys the newcomer, and start-up mutes the master volume when sound is off.
 */
#include "game/feedback/main_menu_musics.h"

#include "game/feedback/feedback_state.h"
#include "game/progress/progress.h"
#include "platform/audio/audio.h"
#include "platform/engine/game_object.h"

namespace stackway {

void MainMenuMusics::OnCreate() {
  sw::Ref<MainMenuMusics>& kept = FeedbackState::Current().menuMusics;
  if (kept && kept.get() != this) {
    sw::Destroy(this);
    return;
  }
  kept = this;
  sw::DontDestroyOnLoad(&gameObject());
}

void MainMenuMusics::OnStart() {
  // Only mutes: with sound on, the volume is left as it stands.
  if (!Progress::IsOnSound()) sw::AudioListener::volume(0);
}

void MainMenuMusics::PlayClickEffect() {
  if (buttonClickMusic) buttonClickMusic->Play();
}

void MainMenuMusics::PlayNewCarEffect() {
  if (buyNewCar) buyNewCar->Play();
}

}  // namespace stackway
