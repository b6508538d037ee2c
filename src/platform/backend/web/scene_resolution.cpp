#include "platform/backend/web/scene_resolution.h"

#include <algorithm>
#include <iterator>

namespace sw {
namespace {

struct Step {
  float scale;  // pixels per CSS pixel, at most
  bool multisampled;
};
// Each step down about two thirds of the pixels of the one above.
constexpr Step kLadder[] = {{2, true}, {1.6f, true}, {1.28f, true}, {1, true}, {1, false}};
constexpr int kLowest = static_cast<int>(std::size(kLadder)) - 1;

}  // namespace

void SceneResolution::Frame(double seconds) {
  if (seconds <= 0 || seconds > kStall) return;
  seconds_ += seconds;
  if (++frames_ < kWindow && seconds_ < kWindowSeconds) return;
  double mean = seconds_ / frames_;
  frames_ = 0;
  seconds_ = 0;
  if (mean > kSlow) {
    step_ = std::min(kLowest, step_ + 1);
    steady_ = 0;
  } else if (mean >= kFast) {
    steady_ = 0;
  } else if (++steady_ >= kSteadyWindows) {
    step_ = std::max(0, step_ - 1);
    steady_ = 0;
  }
}

float SceneResolution::Scale(float ratio) const {
  return std::min(ratio, kLadder[step_].scale);
}

bool SceneResolution::multisampled() const {
  return kLadder[step_].multisampled;
}

}  // namespace sw
