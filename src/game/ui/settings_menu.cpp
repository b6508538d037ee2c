/*
 * Both switches write the flipped setting to Prefbs and then call ControlValue, which reads both
 * settings back, so pictures and volume follow the stored values and no second copy is kept here.
 */
#include "game/ui/settings_menu.h"

#include "game/progress/prefbs.h"
#include "platform/audio/audio.h"

namespace stackway {
namespace {

void ShowPicture(const sw::Ref<sw::Image>& image, const sw::Ref<sw::Texture>& picture) {
  if (image) image->sprite(picture.get());
}

}  // namespace

void SettingsMenu::OnStart() {
  ControlValue();
}

void SettingsMenu::ControlValue() {
  bool sound = Prefbs::IsOnSound();
  // Muting uses the master volume, so sources keep their own volumes.
  sw::AudioListener::volume(sound ? 1.0f : 0.0f);
  ShowPicture(imageSound, sound ? soundOn : soundOff);
  ShowPicture(imageVibrate, Prefbs::IsOnVibrate() ? vibrateOn : vibrateOff);
}

void SettingsMenu::ChangeSound() {
  Prefbs::IsOnSound(!Prefbs::IsOnSound());
  ControlValue();
}

void SettingsMenu::ChangeVibrate() {
  Prefbs::IsOnVibrate(!Prefbs::IsOnVibrate());
  ControlValue();
}

}  // namespace stackway
