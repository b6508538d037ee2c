// The menus' sounds, kept across scene loads: the first one created while none is alive becomes
// the engine's FeedbackState::menuMusics and survives scene loads; a later one removes its own
// component (its scene object stays). They do not check the sound setting per request: with
// sound off the master volume is 0, set here at start and by the settings panel.
#pragma once

#include "platform/audio/audio_source.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"

namespace stackway {

class MainMenuMusics final : public sw::Behaviour {
 public:
  sw::Ref<sw::AudioSource> buttonClickMusic;
  sw::Ref<sw::AudioSource> buyNewCar;  // the garage's offer mode also starts it directly

  void OnCreate() override;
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
