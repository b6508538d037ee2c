// Registers the object pool's component type with the engine.
#pragma once

namespace stackway {

void RegisterPoolTypes();

}  // namespace stackway
