// What the player hears and feels of the car and finish rules: one of the level's sound clips
// on the SoundManager's normal or effects source (each request gated by the sound setting), and
// the short device vibration (gated by its own setting).
#pragma once

#include "game/feedback/device_vibration.h"
#include "game/feedback/sound_manager.h"

namespace stackway::feedback {

// One of the SoundManager's clips, e.g. &SoundManager::collectBrick.
using Clip = sw::Ref<sw::AudioClip> SoundManager::*;

void PlayNormal(Clip clip);
void PlayEffect(Clip clip);
inline void Vibrate() {
  DeviceVibration::Vibrate();
}

}  // namespace stackway::feedback
