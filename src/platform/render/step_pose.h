// A drawn object's world pose after the last two physics steps. Bodies, and the camera that
// follows them, move only in physics steps (50 a second), while frames come at the screen's rate:
// drawn where the last step left them they would stand still in some frames and jump in others.
// A frame between two steps draws them part of the way from the earlier pose to the later one
// instead, which shows the world up to one step late and moving at every frame.
#pragma once

#include "platform/math/pose.h"

namespace sw {

class StepPose {
 public:
  // Keeps `now` as the pose after physics step `step`. A pose not kept at the step before (the
  // first one, or one that was not drawn for a while) has nothing to come from: it stays put.
  void Record(const Pose& now, long long step) {
    if (step == step_) return;
    before_ = step == step_ + 1 ? after_ : now;
    after_ = now;
    step_ = step;
  }

  // Where to draw, `fraction` of a step after physics step `lastStep`: between the two kept
  // poses while the object is still where the last step left it, else where it is `now` (it was
  // not kept at that step, or frame code moved it since).
  [[nodiscard]] Pose At(const Pose& now, long long lastStep, float fraction) const {
    if (step_ != lastStep || !(now == after_)) return now;
    return {Vector3::LerpUnclamped(before_.position, after_.position, fraction),
            Quaternion::Slerp(before_.rotation, after_.rotation, fraction)};
  }

 private:
  Pose before_, after_;
  long long step_ = -2;  // the step that left `after_`; far from any real one at first
};

}  // namespace sw
