// Registers the finish run's component types with the engine.
#pragma once

namespace stackway {

void RegisterFinishTypes();

}  // namespace stackway
