// What the player hears and feels of the car and finish rules: one of the level's sound clips
// on the normal or the effects source, and a short vibration, each gated by its setting.
#pragma once

namespace stackway::feedback {

// The level sound manager's clips that the car and finish rules play.
enum class Sound {
  collectBrick,
  putBrick,
  collisionCar,
  driftFinish,
  jumpFinish,
  finishBrick,
  collectCoin,
  brickDestroy,
  brickNonDestroy
};

void PlayNormal(Sound clip);
void PlayEffect(Sound clip);
// 100 ms, when vibration is on.
void Vibrate();

}  // namespace stackway::feedback
