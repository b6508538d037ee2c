#include "game/level/camera_shake.h"

#include <algorithm>

#include "platform/math/functions.h"

namespace stackway {

namespace {
// Unrelated frequencies (radians per second) keep the three axes from moving in step.
constexpr float kWobbleX = 83, kWobbleY = 61, kWobbleZ = 47;
constexpr float kVertical = 0.6f;  // the camera bobs less than it sways
}  // namespace

float CameraShake::Amplitude() const {
  float left = std::max(0.0f, 1 - age_ / kDuration);
  return strength_ * left * left;
}

void CameraShake::Kick(float strength) {
  if (strength <= 0 || Amplitude() >= strength) return;
  strength_ = strength;
  age_ = 0;
}

sw::Vector3 CameraShake::Step(float dt) {
  if (strength_ <= 0) return sw::Vector3::zero();
  age_ += dt;
  if (age_ >= kDuration) {
    strength_ = 0;
    return sw::Vector3::zero();
  }
  float a = Amplitude();
  return {a * sw::Sin(kWobbleX * age_), a * kVertical * sw::Sin(kWobbleY * age_ + 1),
          a * sw::Sin(kWobbleZ * age_ + 2)};
}

}  // namespace stackway
