/*
 * Keeps the stored settings, the master volume and the pictures in step. Both switches write to
 * Progress first and then call ControlValue, which reads everything back, so no copy of a setting
 * is held here.
 */
#include "game/ui/settings_menu.h"

#include "game/progress/progress.h"
#include "platform/audio/audio.h"

namespace stackway {
namespace {

// An image the scene left unset is skipped.
void ShowPicture(const sw::Ref<sw::Image>& image, const sw::Ref<sw::Texture>& picture) {
  if (image) image->sprite(picture.get());
}

}  // namespace

void SettingsMenu::OnStart() {
  ControlValue();
}

void SettingsMenu::ControlValue() {
  bool sound = Progress::IsOnSound();
  sw::AudioListener::volume(sound ? 1.0f : 0.0f);
  ShowPicture(imageSound, sound ? soundOn : soundOff);
  ShowPicture(imageVibrate, Progress::IsOnVibrate() ? vibrateOn : vibrateOff);
}

void SettingsMenu::ChangeSound() {
  Progress::IsOnSound(!Progress::IsOnSound());
  ControlValue();
}

void SettingsMenu::ChangeVibrate() {
  Progress::IsOnVibrate(!Progress::IsOnVibrate());
  ControlValue();
}

}  // namespace stackway
