// Laying the name tags out on the screen: tags apart stay where they are, a tag over another
// moves up clear of it (the lower one keeps its place, and up past the top means down), and
// every tag stays inside the screen's edges.
#include "game/ui/name_tag_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace stackway::test {
namespace {

constexpr sw::Vector2 kScreen{540, 960};
constexpr float kMargin = 8;
constexpr sw::Vector2 kHalf{60, 15};  // a tag 120 x 30 pixels

bool Overlap(const TagBox& a, const TagBox& b) {
  return std::abs(a.centre.x - b.centre.x) < a.half.x + b.half.x &&
         std::abs(a.centre.y - b.centre.y) < a.half.y + b.half.y;
}

TEST(NameTagLayoutTest, TagsStayApartAndOnTheScreen) {
  const float climb = 2 * kHalf.y + kTagGap;  // one tag up past another
  struct Case {
    const char* what;
    std::vector<sw::Vector2> centres;
    std::vector<sw::Vector2> offsets;
  };
  const Case cases[] = {
      {"apart", {{100, 300}, {400, 300}}, {{0, 0}, {0, 0}}},
      {"on one spot: the later one climbs", {{270, 400}, {270, 400}}, {{0, 0}, {0, climb}}},
      {"the lower one keeps its place", {{270, 410}, {300, 400}}, {{0, climb - 10}, {0, 0}}},
      {"three on one spot",
       {{270, 400}, {270, 400}, {270, 400}},
       {{0, 0}, {0, climb}, {0, 2 * climb}}},
      {"past the right edge", {{530, 400}}, {{kScreen.x - kMargin - kHalf.x - 530, 0}}},
      {"past the left edge", {{20, 400}}, {{kMargin + kHalf.x - 20, 0}}},
      {"past the top", {{270, 955}}, {{0, kScreen.y - kMargin - kHalf.y - 955}}},
      {"no room above: below",
       {{270, 930}, {270, 937}},
       {{0, 0}, {0, -climb - 7}}},  // the later one goes under the first
  };
  NameTagLayout layout;  // one for all, as a scene keeps it
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<TagBox> boxes;
    for (sw::Vector2 centre : c.centres)
      boxes.push_back({centre, kHalf});
    const std::vector<sw::Vector2>& offsets = layout.LayOut(boxes, kScreen, kMargin);
    ASSERT_EQ(offsets.size(), c.offsets.size());
    for (size_t i = 0; i < offsets.size(); ++i) {
      EXPECT_NEAR(offsets[i].x, c.offsets[i].x, 1e-3f) << "tag " << i;
      EXPECT_NEAR(offsets[i].y, c.offsets[i].y, 1e-3f) << "tag " << i;
      boxes[i].centre += offsets[i];
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
      const TagBox& b = boxes[i];
      EXPECT_GE(b.centre.x - b.half.x, kMargin - 1e-3f) << "tag " << i;
      EXPECT_LE(b.centre.x + b.half.x, kScreen.x - kMargin + 1e-3f) << "tag " << i;
      EXPECT_LE(b.centre.y + b.half.y, kScreen.y - kMargin + 1e-3f) << "tag " << i;
      for (size_t j = 0; j < i; ++j)
        EXPECT_FALSE(Overlap(b, boxes[j])) << "tags " << j << " and " << i;
    }
  }
}

}  // namespace
}  // namespace stackway::test
