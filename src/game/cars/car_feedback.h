// What the player hears and feels of the car rules: a clip of the level's SoundManager on its
// normal or effects source, and a short vibration, each gated by its setting.
#pragma once

#include "game/ui/sound_manager.h"

namespace stackway::feedback {

// One of SoundManager's clips, e.g. &SoundManager::collectBrick.
using Clip = decltype(&SoundManager::collectBrick);

void PlayNormal(Clip clip);
void PlayEffect(Clip clip);
// 100 ms, when vibration is on.
void Vibrate();

}  // namespace stackway::feedback
