#include "game/feedback/car_feedback.h"

namespace stackway::feedback {

// A scene without a SoundManager stays silent.
void PlayNormal(Clip clip) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayNormalSound((sound->*clip).get());
}

void PlayEffect(Clip clip) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffectWSound((sound->*clip).get());
}

}  // namespace stackway::feedback
