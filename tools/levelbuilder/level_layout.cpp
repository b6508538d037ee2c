/*
 * Walks a level's platforms in order, deriving each origin from the plan of the one before, so the
 * order of the loop matters. Stones then fill gaps in each platform's cell grid by a seeded draw.
 * The finish hangs off the last platform; the cars start around the first, at the world origin.
 */
#include "level_layout.h"

#include <fmt/format.h>
#include <cmath>
#include <string>

#include "rng.h"

namespace levelbuilder {
namespace {

using namespace geo;

// Rivals start beside the player; the player is dropped on the platform's centre.
const V3 kRivalOffsets[kMaxRivals] = {{-9, 0, 0}, {9, 0, 0}, {0, 0, -11}};
constexpr double kDropHeight = 5;

// Height is ignored: stones lie on the floor, while the points to keep clear have y 0.
bool NearAny(V3 p, const std::vector<V3>& points, double distance) {
  for (V3 q : points)
    if (std::hypot(p.x - q.x, p.z - q.z) < distance) return true;
  return false;
}

// Stones stand in the middle of four cells, away from the centre (where cars start and are put
// back) and from the rivals' starting points.
std::vector<V3> PlaceStones(const PlatformDesc& p, int carCount, bool first, uint64_t seed,
                            const std::string& where) {
  if (p.stones == 0) return {};
  Grid g = CellsOf(carCount, p.brickCountPerCar);
  std::vector<V3> keepClear{{0, 0, 0}};
  if (first)
    for (V3 r : kRivalOffsets)
      keepClear.push_back(r);
  std::vector<V3> spots;
  for (int e = 0; e + 1 < g.row; ++e)
    for (int i = 0; i + 1 < g.column; ++i) {
      // Cells are stored row by row, so these are diagonal corners of a 2 by 2 block: with 6
      // columns, e 1 and i 2 pair cells 8 and 15.
      V3 a = g.cells[e * g.column + i], b = g.cells[(e + 1) * g.column + i + 1];
      // 0.65 is half the stone template's height of 1.3, so it rests on the floor.
      V3 mid{(a.x + b.x) / 2, kFloorTop + 0.65, (a.z + b.z) / 2};
      if (!NearAny(mid, keepClear, 5)) spots.push_back(mid);
    }
  if (static_cast<int>(spots.size()) < p.stones)
    throw DescriptionError(fmt::format("{}: room for {} stones between the cells, {} asked", where,
                                       spots.size(), p.stones));
  Rng rng(seed);
  for (int k = 0; k < p.stones; ++k)  // a partial shuffle: the first `stones` spots are taken
    std::swap(spots[k], spots[rng.Below(k, static_cast<int>(spots.size()))]);
  spots.resize(p.stones);
  return spots;
}

}  // namespace

LevelPlan PlanLevel(const LevelDesc& level, int levelIndex) {
  LevelPlan plan;
  int carCount = 1 + static_cast<int>(level.rivals.size());
  V3 origin{};
  for (size_t j = 0; j < level.platforms.size(); ++j) {
    const PlatformDesc& d = level.platforms[j];
    PlatformPlan p;
    if (j > 0) {
      const PlatformPlan& prev = plan.platforms.back();
      // Origins are mid-platform in z: half of each platform's depth plus the bridge's run lies
      // between two.
      origin = prev.origin + V3{d.shift, prev.bridge.rise, kPlatformDepth + prev.bridge.run};
      for (double x : prev.bridgeX)
        p.arrivalX.push_back(x - d.shift);
    }
    p.origin = origin;
    p.bridge = ShapeOfBridge(d.brickCountForBridge);
    p.bridgeX = BridgeSlots(d.bridgeCount);
    std::string where =
        "levels[" + std::to_string(levelIndex) + "].platforms[" + std::to_string(j) + "]";
    p.stones = PlaceStones(d, carCount, j == 0, 7919ull * levelIndex + j, where);
    plan.platforms.push_back(p);
  }
  // Needs at least one platform.
  const PlatformPlan& last = plan.platforms.back();
  // Only half a depth here, because the finish run begins at its platform's own z 0.
  plan.finishOrigin =
      last.origin + V3{0, last.bridge.rise + kFinishAbove, kPlatformDepth / 2 + last.bridge.run};
  plan.playerStart = V3{0, kDropHeight, 0};
  for (size_t r = 0; r < level.rivals.size(); ++r)
    plan.rivalStarts.push_back(kRivalOffsets[r] + V3{0, kDropHeight, 0});
  return plan;
}

}  // namespace levelbuilder
