// Turns a clone of a drivable car into a model that only shows: the car logic and the physics
// body go, so a showroom or a panel can stand a car without it driving or falling.
#pragma once

#include "platform/engine/game_object.h"

namespace stackway {

// Disables and destroys every car behaviour (the player's and the rivals') and the physics
// body on `car`; they never start.
void MakeInertModel(sw::GameObject& car);

}  // namespace stackway
