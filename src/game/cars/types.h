// Registers the car room's component types with the engine, and gives the level world its
// handles on the cars.
#pragma once

namespace stackway {

void RegisterCarTypes();

}  // namespace stackway
