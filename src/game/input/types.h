// Registers the input room's component types.
#pragma once

namespace stackway {

void RegisterInputTypes();

}  // namespace stackway
