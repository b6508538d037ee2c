// Registers the car room's component types with the engine.
#pragma once

namespace stackway {

void RegisterCarTypes();

}  // namespace stackway
