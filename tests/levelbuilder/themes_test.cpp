// The level themes: which levels take which, and that the bricks read on every ground.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "palette.h"

namespace levelbuilder::palette {
namespace {

TEST(ThemesTest, EachLevelRangeHasItsOwnThemeAndEveryThemeRecoloursTheSameMaterials) {
  std::set<std::string> names;
  for (int level = 0; level < 4 * kLevelsPerTheme; ++level) {
    const Theme& theme = ThemeOfLevel(level);
    EXPECT_EQ(&theme, &ThemeOfLevel(level / kLevelsPerTheme * kLevelsPerTheme)) << level;
    names.insert(theme.name);
  }
  EXPECT_EQ(names.size(), 4u) << "four ranges, four themes";
  EXPECT_EQ(&ThemeOfLevel(4 * kLevelsPerTheme), &ThemeOfLevel(0)) << "later levels start over";
  EXPECT_NE(&ThemeOfLevel(1), &ThemeOfLevel(0)) << "the second level looks different";

  const std::map<std::string, Json> assets = Assets();
  const Theme& first = ThemeOfLevel(0);
  for (int t = 0; t < 4; ++t) {
    const Theme& theme = ThemeOfLevel(t * kLevelsPerTheme);
    EXPECT_TRUE(assets.contains(Sky(theme))) << Sky(theme);
    ASSERT_EQ(theme.tints.size(), first.tints.size()) << theme.name;
    for (const auto& [material, color] : theme.tints) {
      EXPECT_TRUE(first.tints.contains(material)) << theme.name << " recolours " << material;
      EXPECT_TRUE(assets.contains(material)) << material;
    }
  }
}

// Straight RGB distance: the bricks are saturated, the grounds pale or grey, so a brick too close
// to its ground in this measure is one a player would miss.
double Distance(Rgba a, const Json& b) {
  return std::hypot(a.r - b[0].get<double>(), a.g - b[1].get<double>(), a.b - b[2].get<double>());
}

TEST(ThemesTest, EveryBrickColourStandsOutOnEveryGround) {
  const std::map<std::string, Json> assets = Assets();
  for (int t = 0; t < 4; ++t) {
    const Theme& theme = ThemeOfLevel(t * kLevelsPerTheme);
    for (const char* ground : {"Ground", "FieldMark"}) {
      const Rgba g = theme.tints.at(ground);
      for (int c = 0; c < kColorCount; ++c) {
        const Json& brick = assets.at(FieldBrick(c))["colors"]["_BaseColor"];
        EXPECT_GT(Distance(g, brick), 0.4) << theme.name << " " << ground << " " << kColorNames[c];
      }
    }
  }
}

}  // namespace
}  // namespace levelbuilder::palette
