// Registers the garage's components with the engine.
#pragma once

namespace stackway {

void RegisterGarageTypes();

}  // namespace stackway
