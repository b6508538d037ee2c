// The world objects of one level scene.
#pragma once

#include <vector>

#include "level_layout.h"
#include "node.h"

namespace levelbuilder {

// Platforms "p0", "p1", ... (bridges "p0b0", ...), the finish "finish" and the rivals.
std::vector<Node> WorldNodes(const LevelDesc& level, const LevelPlan& plan);

}  // namespace levelbuilder
