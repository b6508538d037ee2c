#include "game/cars/speed_model.h"

#include <algorithm>

namespace stackway {

void SpeedModel::Configure(float topSpeed, float secondsToTop, float loadPerBrick) {
  topSpeed_ = topSpeed;
  loadPerBrick_ = loadPerBrick;
  acceleration_ = topSpeed / secondsToTop;
}

void SpeedModel::ScaleTopSpeed(int percent) {
  topSpeed_ = topSpeed_ / 100 * static_cast<float>(percent);
}

float SpeedModel::Step(float dt, int bricks) {
  if (accelerating_) {
    // A speed above the top is left as it is, not cut down to the top.
    if (current_ <= topSpeed_)
      current_ = std::clamp(current_ + acceleration_ * dt, 0.0f, topSpeed_);
  } else if (current_ > 0) {
    current_ = std::clamp(current_ - drag_ * dt, 0.0f, topSpeed_);
  }
  return std::max(current_ - loadPerBrick_ * static_cast<float>(bricks), 0.0f);
}

}  // namespace stackway
