// Registers the core room's data types (configuration assets) with the engine.
#pragma once

namespace stackway {

void RegisterCoreTypes();

}  // namespace stackway
