// The speed model on its own: one step of acceleration or drag, and the speed the stack leaves.
#include "game/cars/speed_model.h"

#include <gtest/gtest.h>

namespace stackway::test {
namespace {

struct StepCase {
  const char* name;
  bool accelerating;
  float start;
  int bricks;
  float kept;    // the current speed after the step
  float driven;  // the speed the car drives at in the step
};

TEST(SpeedModelTest, OneStepOfAccelerationDragAndLoad) {
  // Top speed 600 reached in 2 s (300 per second), drag 500, 5 per brick; steps of 0.02 s.
  const StepCase cases[] = {
      {"gains the acceleration per second", true, 0, 0, 6, 6},
      {"keeps the top speed", true, 600, 0, 600, 600},
      {"stops at the top speed", true, 597, 0, 600, 600},
      {"leaves a speed above the top alone", true, 650, 0, 650, 650},
      {"loses the drag per second", false, 100, 0, 90, 90},
      {"never drags below rest", false, 4, 0, 0, 0},
      {"stays at rest", false, 0, 0, 0, 0},
      {"each brick takes its load off the driven speed", true, 600, 3, 600, 585},
      {"the load slows a dragging car too", false, 100, 2, 90, 80},
      {"a load above the speed stops the car", true, 10, 4, 16, 0},
  };
  for (const StepCase& c : cases) {
    SpeedModel speed;
    speed.Configure(600, 2, 5);
    speed.Accelerate(c.accelerating);
    speed.RunAt(c.start);
    EXPECT_FLOAT_EQ(speed.Step(0.02f, c.bricks), c.driven) << c.name;
    EXPECT_FLOAT_EQ(speed.Current(), c.kept) << c.name;
  }
}

TEST(SpeedModelTest, TheLevelsScaleChangesTheTopSpeedButNotTheAcceleration) {
  SpeedModel speed;
  speed.Configure(600, 2, 5);
  speed.ScaleTopSpeed(50);
  EXPECT_FLOAT_EQ(speed.TopSpeed(), 300);
  EXPECT_FLOAT_EQ(speed.Acceleration(), 300);
  speed.Accelerate(true);
  speed.RunAt(299);
  (void)speed.Step(0.02f, 0);
  EXPECT_FLOAT_EQ(speed.Current(), 300) << "the scaled top speed caps the acceleration";
}

}  // namespace
}  // namespace stackway::test
