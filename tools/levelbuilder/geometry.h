// The measures the templates and the level layout share. Heights are local to a platform's
// origin; bridges run along +z. Several numbers answer to rules of the game code:
// - cells stand 4.5 above the platform origin, cars are dropped 5 above it and put back 4 above
//   it, so the driving surface is at 4;
// - the level start puts the next platform at the height of a bridge's landing marker, the finish
//   platform 8 above the last one and lifted walls 5 above it;
// - a car lays a tile for every 1.1 of travel from where it entered the bridge trigger, and it
//   must leave the trigger on the far side before its last tile, or it would drive the bridge
//   again from the next platform.
#pragma once

#include <vector>

#include "vec3.h"

namespace levelbuilder::geo {

constexpr double kFloorTop = 4;
constexpr double kCellHeight = 4.5;
constexpr double kPlatformWidth = 45;         // x
constexpr double kPlatformDepth = 40;         // z
constexpr double kFieldX = 35, kFieldZ = 24;  // the platform's `size`: where cells are spread
constexpr double kTileStep = 1.1;
constexpr double kDeckWidth = 3.3;
constexpr double kCarHalfLength = 1.7;  // capsule, end to end 3.4 along z
// Rivals aim 1.5 before a bridge entrance and decide anew within 1.5 of that point; the trigger
// starts early enough that a rival driving straight at it is on the bridge first.
constexpr double kTriggerLead = 2;
constexpr double kFinishAbove = 8;  // the finish platform's origin over the last landing height
constexpr double kWallLift = 5;     // lifted walls' centre over their platform's landing height
constexpr double kWallHeight = 8;
constexpr double kLowWallTop = 1.2;  // a wall left in place shows this much above the floor
// Off a bridge a car hardly sinks: one driven down a bridge hovers up to its rise (at most 3) over
// the lower floor, one that rode over a stone a little less. Every wall, kerb and bridge side
// stops a car up to this height over the floor it stands on, with an unseen part above what it
// shows where it shows less.
constexpr double kBarrierTop = 5;
constexpr int kWallSegments = 8;  // per side

struct BridgeShape {
  int tiles = 0;
  double length = 0;                        // along the slope
  double rise = 0;                          // height gained, and so the next platform's height step
  double pitch = 0;                         // degrees, nose up
  double run = 0;                           // along z
  double triggerStart = 0, triggerEnd = 0;  // along the slope, from the entrance
};

BridgeShape ShapeOfBridge(int tiles);
// x offsets of `count` bridges on a platform's front edge.
std::vector<double> BridgeSlots(int count);

// The cell grid a platform makes at creation, offsets from the platform origin.
struct Grid {
  int row = 0, column = 0;
  std::vector<V3> cells;
  double spacingX = 0, spacingZ = 0;
};
Grid CellsOf(int carCount, int brickCountPerCar);

}  // namespace levelbuilder::geo
