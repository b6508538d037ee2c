#include "game/cars/car_feedback.h"

#include "game/progress/prefbs.h"
#include "platform/sdk/vibration.h"

namespace stackway::feedback {

namespace {
constexpr int kVibrationMs = 100;
}

// The level's SoundManager plays these; until it is part of the level scene the clips are not
// heard.
void PlayNormal(Sound) {}
void PlayEffect(Sound) {}

void Vibrate() {
  if (Prefbs::IsOnVibrate()) sw::Vibration::Vibrate(kVibrationMs);
}

}  // namespace stackway::feedback
