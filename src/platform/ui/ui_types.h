// Registers the UI room's component types.
#pragma once

namespace sw {

void RegisterUiControlTypes();

}  // namespace sw
