// Registers the analytics room's component types with the engine.
#pragma once

namespace stackway {

void RegisterAnalyticsTypes();

}  // namespace stackway
