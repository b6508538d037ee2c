// Registers the advertising room's components and its settings asset with the engine.
#pragma once

namespace stackway {

void RegisterAdsTypes();

}  // namespace stackway
