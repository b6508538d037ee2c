#include "platform/backend/web/scene_resolution.h"

#include <algorithm>

namespace sw {

void SceneResolution::Frame(double seconds) {
  if (seconds <= 0 || seconds > kStall) return;
  seconds_ += seconds;
  if (++frames_ < kWindow && seconds_ < kWindowSeconds) return;
  double mean = seconds_ / frames_;
  frames_ = 0;
  seconds_ = 0;
  if (mean > kSlow) {
    level_ = std::max(kLeast, level_ * kStep);
    steady_ = 0;
  } else if (mean >= kFast) {
    steady_ = 0;
  } else if (++steady_ >= kSteadyWindows) {
    level_ = std::min(kMost, level_ / kStep);
    steady_ = 0;
  }
}

float SceneResolution::Scale(float ratio) const {
  return std::min(ratio, level_);
}

}  // namespace sw
