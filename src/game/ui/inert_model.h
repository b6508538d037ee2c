// Turns a clone of a drivable car into a model that only shows: the car logic, the physics body
// and the name label go, so a showroom or a panel can stand a car without it driving, falling
// or asking the level for a name.
#pragma once

#include "platform/engine/game_object.h"

namespace stackway {

// Disables and destroys every car behaviour (the player's and the rivals') and the physics body
// on `car`, and the name label's canvas under it; none of them ever starts.
void MakeInertModel(sw::GameObject& car);

}  // namespace stackway
