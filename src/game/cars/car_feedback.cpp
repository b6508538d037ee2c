#include "game/cars/car_feedback.h"

#include "game/progress/prefbs.h"
#include "platform/sdk/vibration.h"

namespace stackway::feedback {

namespace {
constexpr int kVibrationMs = 100;
}

void PlayNormal(Clip clip) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayNormalSound((sound->*clip).get());
}

void PlayEffect(Clip clip) {
  if (SoundManager* sound = SoundManager::Instance())
    sound->PlayEffectWSound((sound->*clip).get());
}

void Vibrate() {
  if (Prefbs::IsOnVibrate()) sw::Vibration::Vibrate(kVibrationMs);
}

}  // namespace stackway::feedback
