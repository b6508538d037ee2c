#include <gtest/gtest.h>

#include <cmath>

#include "game/replay/player_line.h"

namespace stackway {
namespace {

// Headings along the compass and just either side of north, which once printed as 360.0.
TEST(HeadingDegrees, ReadsTheCompassInZeroTo360) {
  struct Case {
    sw::Vector3 forward;
    float degrees;
  };
  const float hair = 1e-4f;  // well under a tenth of a degree
  for (const Case& c : {Case{{0, 0, 1}, 0}, Case{{1, 0, 0}, 90}, Case{{0, 0, -1}, 180},
                        Case{{-1, 0, 0}, 270}, Case{{-hair, 0, 1}, 0}, Case{{hair, 0, 1}, 0},
                        Case{{-std::sin(0.5f), 0, std::cos(0.5f)}, 331.4f}}) {
    float heading = HeadingDegrees(c.forward);
    EXPECT_NEAR(heading, c.degrees, 0.1f) << c.forward.x << ", " << c.forward.z;
    EXPECT_GE(heading, 0);
    EXPECT_LT(heading, 360);
    EXPECT_FALSE(std::signbit(heading)) << "would print as -0.0";
  }
}

}  // namespace
}  // namespace stackway
