// Registers the level world's component types (their editor fields and callable methods).
#pragma once

namespace stackway {

void RegisterLevelTypes();

}  // namespace stackway
