// Registers the progress room's component types with the engine.
#pragma once

namespace stackway {

void RegisterProgressTypes();

}  // namespace stackway
