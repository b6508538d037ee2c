// Registers the sound components with the engine.
#pragma once

namespace stackway {

void RegisterSoundTypes();

}  // namespace stackway
