// One line that says where the player's car stands at the end of a run, for bug reports and
// checks of a replay:
//   player scene=<name> x=<x> z=<z> heading=<degrees> stack=<n> platform=<index> paused=<0|1>
// The heading is the car's facing in the ground plane, 0 along +z, growing clockwise seen from
// above (90 along +x), in [0, 360). Paused: the pause panel is up. In a scene without a player
// car the car's fields read "-".
#pragma once

#include <string>

#include "platform/math/vector3.h"

namespace stackway {

std::string PlayerLine();
// The heading of the line above for a car facing `forward`, rounded to the tenth it prints.
[[nodiscard]] float HeadingDegrees(sw::Vector3 forward);

}  // namespace stackway
