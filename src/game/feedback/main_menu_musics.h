// The menus' sounds, kept across scene loads (copies that later scenes bring remove their own
// component). They do not check the sound setting per request: with sound off the master
// volume is 0, set here at start and by the settings panel.
#pragma once

#include "game/core/singleton_script_dont_destroy.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/object.h"

namespace stackway {

class MainMenuMusics final : public SingletonScriptDontDestroy<MainMenuMusics> {
 public:
  sw::Ref<sw::AudioSource> buttonClickMusic;
  sw::Ref<sw::AudioSource> buyNewCar;  // the garage's offer mode also starts it directly

  void OnStart() override;

  void PlayClickEffect();
  void PlayNewCarEffect();

  template <class Info>
  static void Describe(Info& t) {
    t.Field("buttonClickMusic", &MainMenuMusics::buttonClickMusic);
    t.Field("buyNewCar", &MainMenuMusics::buyNewCar);
    t.Method("PlayClickEffect", &MainMenuMusics::PlayClickEffect);
    t.Method("PlayNewCarEffect", &MainMenuMusics::PlayNewCarEffect);
  }
};

}  // namespace stackway
