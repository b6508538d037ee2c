// Where a level's parts stand: the chain of platforms (each one step higher than the last, by its
// incoming bridges' rise), the bridges on their front edges, stones between the cells, the cars'
// starting points and the finish. Positions of platform parts are local to the platform.
#pragma once

#include <vector>

#include "description.h"
#include "geometry.h"
#include "vec3.h"

namespace levelbuilder {

struct PlatformPlan {
  V3 origin;                     // world
  geo::BridgeShape bridge;       // of the bridges leaving it
  std::vector<double> bridgeX;   // local x of its bridges
  std::vector<double> arrivalX;  // local x where bridges from the previous platform arrive
  std::vector<V3> stones;        // local, on the floor
};

struct LevelPlan {
  std::vector<PlatformPlan> platforms;
  V3 finishOrigin;              // world
  V3 playerStart;               // world, as the level start places the player's car
  std::vector<V3> rivalStarts;  // world
};

// Throws DescriptionError when a platform has no room for its stones.
LevelPlan PlanLevel(const LevelDesc& level, int levelIndex);

}  // namespace levelbuilder
