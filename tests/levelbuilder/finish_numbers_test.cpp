// The multiplier walls carry their numbers: segment digits that spell each value, on a plate, in
// the sign whose animation the landing plays (child 0's child 0 of the wall named "<n>x").
#include "finish_numbers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "content.h"
#include "description.h"

namespace levelbuilder {
namespace {

// The lit segments of each digit, as a display shows them.
TEST(FinishNumbersTest, EachDigitLightsItsSegments) {
  const char* expected[] = {"abcdef", "bc",     "abdeg", "abcdg",   "bcfg",
                            "acdfg",  "acdefg", "abc",   "abcdefg", "abcdfg"};
  std::set<std::string> seen;
  for (int d = 0; d <= 9; ++d) {
    EXPECT_EQ(finish::LitSegments(d), expected[d]) << d;
    seen.insert(finish::LitSegments(d));
  }
  EXPECT_EQ(seen.size(), 10u) << "no two digits look alike";
}

// The digits a sign spells, read back from its strokes' names ("Digit7a", ...), in order.
std::string Spelled(const Json& sign) {
  std::string digits;
  for (const Json& child : sign["children"]) {
    std::string name = child.value("name", "");
    if (!name.starts_with("Digit")) continue;
    char d = name[5];
    if (digits.empty() || digits.back() != d || name.back() == 'a') digits += d;
  }
  return digits;
}

TEST(FinishNumbersTest, EveryMultiplierWallShowsItsNumberInTheSignTheLandingBounces) {
  const char* dir = std::getenv("STACKWAY_CONTENT_DIR");
  ASSERT_NE(dir, nullptr);
  Description d = ReadDescription(dir);
  Content c = Build(d);
  const Json& platform = c.templates.at(tpl::kFinishPlatform);
  const Json* walls = nullptr;
  for (const Json& child : platform["children"])
    if (child.value("name", "") == "Multipliers") walls = &child;
  ASSERT_NE(walls, nullptr);
  int m = 0;
  for (const Json& wall : (*walls)["children"]) {
    ++m;
    EXPECT_EQ(wall["name"], std::to_string(m) + "x");
    const Json& sign = wall["children"][0]["children"][0];
    EXPECT_EQ(sign["name"], "Number");
    EXPECT_EQ(sign["components"][0]["type"], "Animation") << "the landing bounces it";
    EXPECT_EQ(Spelled(sign), std::to_string(m));
    EXPECT_EQ(sign["children"][0]["name"], "Plate");
    EXPECT_FALSE(wall.contains("scale")) << "unscaled, so the signs keep their shape";
  }
  EXPECT_EQ(m, 10);
}

}  // namespace
}  // namespace levelbuilder
