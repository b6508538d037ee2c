// A short shake the camera rig adds on top of where it follows to. A kick sets its strength,
// which dies away over a third of a second; the wobble runs on fixed sines, so a shake draws
// nothing from the game's random source and a replay shakes the same.
#pragma once

#include "platform/math/vector3.h"

namespace stackway {

class CameraShake {
 public:
  static constexpr float kDuration = 0.35f;  // seconds from a kick to rest

  // Starts a shake of `strength` world units, unless a stronger one is still running.
  void Kick(float strength);
  // Advances by `dt` seconds; returns the offset to add to the rig's position now.
  sw::Vector3 Step(float dt);
  bool shaking() const { return strength_ > 0; }

 private:
  float Amplitude() const;

  float strength_ = 0;
  float age_ = 0;
};

}  // namespace stackway
