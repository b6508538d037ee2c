/*
 * Checks the numbers behind a level's geometry. The first two tests call CellsOf and ShapeOfBridge
 * directly, while the layout tests pass the level from ThreePlatforms to PlanLevel and compare the
 * plan with its input and with its own neighbouring platforms. The tests share no state, because
 * each one builds its own level and plan, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "geometry.h"
#include "level_layout.h"

namespace levelbuilder {
namespace {

using namespace geo;

// The two arguments multiply into the cell count: 3 and 10 give 30 cells, split 6 by 5, while 7
// cells can only stand 1 by 7.
TEST(GeometryTest, GridFollowsThePlatformRule) {
  Grid g = CellsOf(3, 10);
  ASSERT_EQ(g.row, 6);
  ASSERT_EQ(g.column, 5);
  ASSERT_EQ(g.cells.size(), 30u);
  EXPECT_NEAR(g.cells[0].x, -13.125, 1e-9);
  EXPECT_NEAR(g.cells[0].y, 4.5, 1e-9);
  EXPECT_NEAR(g.cells[0].z, -7.3, 1e-9);
  EXPECT_NEAR(g.spacingX, 4.375, 1e-9);
  EXPECT_NEAR(g.spacingZ, 3, 1e-9);
  EXPECT_EQ(CellsOf(1, 7).row, 1);
  EXPECT_EQ(CellsOf(1, 7).column, 7);
  EXPECT_TRUE(CellsOf(1, 1).cells.empty());
}

// A car enters the trigger with its front at the trigger's start and lays a tile per 1.1 of
// travel; it must have left the far end before the last tile, and a rival heading for the point
// 1.5 before the entrance must meet the trigger before it comes within 1.5 of that point.
TEST(GeometryTest, BridgeTriggerFitsEveryTileCount) {
  for (int tiles = 8; tiles <= 40; ++tiles) {
    BridgeShape b = ShapeOfBridge(tiles);
    double enter = b.triggerStart - kCarHalfLength;
    double done = enter + b.length;
    double leave = b.triggerEnd + kCarHalfLength;
    EXPECT_LT(leave, done - kTileStep / 2) << tiles;
    // The root is taken of 2.25 - 0.25 = 2, so the car's centre must start below about -2.914: the
    // near side of a circle of radius 1.5 around -1.5, crossed 0.5 off its middle.
    EXPECT_LT(enter, -1.5 - std::sqrt(1.5 * 1.5 - 0.25)) << tiles;
    EXPECT_GT(b.triggerEnd, 0) << tiles;
    EXPECT_GE(b.rise, 1.5);
    EXPECT_LE(b.rise, 3);
    EXPECT_NEAR(std::hypot(b.run, b.rise), b.length, 1e-9);
  }
}

LevelDesc ThreePlatforms() {
  LevelDesc l;
  l.platforms = {{2, 10, 10, 3, 0}, {3, 10, 20, 4, 3}, {1, 10, 30, 5, -3}};
  l.rivals = {0, 1, 2};
  return l;
}

TEST(LayoutTest, PlatformsClimbByTheirBridgesRise) {
  LevelPlan plan = PlanLevel(ThreePlatforms(), 4);
  ASSERT_EQ(plan.platforms.size(), 3u);
  // Visits the neighbours (0, 1) and (1, 2); the last platform's bridge leads to the finish and is
  // checked after the loop.
  for (size_t j = 0; j + 1 < plan.platforms.size(); ++j) {
    const PlatformPlan &a = plan.platforms[j], &b = plan.platforms[j + 1];
    EXPECT_NEAR(b.origin.y, a.origin.y + a.bridge.rise, 1e-9);
    EXPECT_NEAR(b.origin.z - kPlatformDepth / 2, a.origin.z + kPlatformDepth / 2 + a.bridge.run,
                1e-9)
        << "bridges end at the next platform's back edge";
    ASSERT_EQ(b.arrivalX.size(), a.bridgeX.size());
    // Bridge positions are relative to their own platform, so each side adds its origin before the
    // two are compared.
    for (size_t k = 0; k < a.bridgeX.size(); ++k)
      EXPECT_NEAR(b.origin.x + b.arrivalX[k], a.origin.x + a.bridgeX[k], 1e-9);
  }
  const PlatformPlan& last = plan.platforms.back();
  EXPECT_NEAR(plan.finishOrigin.y, last.origin.y + last.bridge.rise + kFinishAbove, 1e-9);
  EXPECT_EQ(plan.rivalStarts.size(), 3u);
}

TEST(LayoutTest, StonesStandBetweenCellsAwayFromTheStart) {
  LevelDesc level = ThreePlatforms();
  LevelPlan plan = PlanLevel(level, 4);
  for (size_t j = 0; j < plan.platforms.size(); ++j) {
    const PlatformPlan& p = plan.platforms[j];
    EXPECT_EQ(p.stones.size(), static_cast<size_t>(level.platforms[j].stones));
    Grid g = CellsOf(4, 10);
    for (size_t i = 0; i < p.stones.size(); ++i) {
      V3 s = p.stones[i];
      EXPECT_GE(std::hypot(s.x, s.z), 5) << "the centre stays clear";
      for (V3 c : g.cells)
        EXPECT_GE(std::hypot(s.x - c.x, s.z - c.z), 1.5);
      for (size_t k = 0; k < i; ++k)
        EXPECT_FALSE(p.stones[k] == s) << "two stones on one spot";
    }
  }
  // Planning the same level again with the same index must repeat the stones exactly.
  EXPECT_EQ(PlanLevel(level, 4).platforms[1].stones, plan.platforms[1].stones) << "seeded";
}

TEST(LayoutTest, TooManyStonesNamesThePlatform) {
  LevelDesc level = ThreePlatforms();
  level.platforms[1].stones = 12;
  level.platforms[1].brickCountPerCar = 3;
  try {
    PlanLevel(level, 7);
    ADD_FAILURE();
  } catch (const DescriptionError& e) {
    // The index passed to PlanLevel and the zero-based platform index both appear in the message;
    // the wording after "room for" is left open.
    EXPECT_NE(std::string(e.what()).find("levels[7].platforms[1]: room for"), std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace levelbuilder
