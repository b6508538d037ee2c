// The sound and vibration switches. Each switch flips its stored setting; the panel then
// applies the sound setting to the master volume and shows each setting's picture.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/render/texture.h"
#include "platform/ui/image.h"

namespace stackway {

class SettingsMenu final : public sw::Behaviour {
 public:
  sw::Ref<sw::Texture> soundOn, soundOff, vibrateOn, vibrateOff;
  sw::Ref<sw::Image> imageSound, imageVibrate;

  void OnStart() override;

  void ControlValue();
  void ChangeSound();
  void ChangeVibrate();

  template <class Info>
  static void Describe(Info& t) {
    t.Field("soundOn", &SettingsMenu::soundOn);
    t.Field("soundOff", &SettingsMenu::soundOff);
    t.Field("vibrateOn", &SettingsMenu::vibrateOn);
    t.Field("vibrateOff", &SettingsMenu::vibrateOff);
    t.Field("imageSound", &SettingsMenu::imageSound);
    t.Field("imageVibrate", &SettingsMenu::imageVibrate);
    t.Method("ControlValue", &SettingsMenu::ControlValue);
    t.Method("ChangeSound", &SettingsMenu::ChangeSound);
    t.Method("ChangeVibrate", &SettingsMenu::ChangeVibrate);
  }
};

}  // namespace stackway
