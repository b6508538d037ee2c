// The layout of the finish area, local to the finish platform. Its origin is put 8 over the last
// landing height, so the run's floor (level with the last platform's floor) is 4 under it.
// The car runs up from z 0, spends a brick at each trigger, is thrown, and lands or slides onto
// the landing floor; the wall of multipliers on its left (-x) says what it earned there. A throw
// carries further the more finish objects it reached, so the multiplier segments grow with
// distance; past the last one the game's ray meets nothing and pays its top multiplier; the
// catch wall stops the longest throws.
#pragma once

#include "description.h"

namespace levelbuilder::finish {

constexpr double kFloor = -4;
constexpr double kWidth = 50;
constexpr double kFirstTrigger = 3;
constexpr double kTriggerGap = 1.2;              // more than the 0.8 a car covers per physics step
constexpr int kTriggers = kMaxFinishLength + 1;  // one more than objects: the last one throws
constexpr double kZoneStart = kFirstTrigger + kTriggerGap * kTriggers + 3;
constexpr double kZoneEnd[] = {10, 22, 38, 60, 90, 130, 185, 260, 360, 500};  // multiplier k+1
constexpr double kCatchWall = 560;                                            // from the zone start
// The multiplier wall stands left of every bridge a run can start from (bridges leave a platform
// at most 13 from its middle): far enough that the finish camera, low beside the car, sees the
// signs below the counters at the top of the screen from the nearest lane, near enough that they
// stay on the narrow portrait screen from the furthest.
constexpr double kWallX = -20;
constexpr double kWallThickness = 3;
constexpr double kWallHeight = 70;
constexpr double kSignScale = 0.85;  // of the segment digits' own size (finish_numbers.h)
constexpr double kNumberHeight =
    2.7 * kSignScale;                     // the signs' middle over the floor: they stand on it
constexpr double kSignSpacing = 30;       // along long multiplier segments, one sign per this much
constexpr double kStripThickness = 0.04;  // the landing floor's coloured bands, lying on it

inline double TriggerZ(int k) {
  return kFirstTrigger + kTriggerGap * k;
}

}  // namespace levelbuilder::finish
