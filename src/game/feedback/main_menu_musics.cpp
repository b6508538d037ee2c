#include "game/feedback/main_menu_musics.h"

#include "game/progress/progress.h"
#include "platform/audio/audio.h"

namespace stackway {

void MainMenuMusics::OnStart() {
  if (!Progress::IsOnSound()) sw::AudioListener::volume(0);
}

void MainMenuMusics::PlayClickEffect() {
  if (buttonClickMusic) buttonClickMusic->Play();
}

void MainMenuMusics::PlayNewCarEffect() {
  if (buyNewCar) buyNewCar->Play();
}

}  // namespace stackway
