// Internal: what the engine keeps loaded for the run (templates and assets by name) and the
// clone map's room.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/reflection.h"

namespace sw {

struct Engine::Caches {
  std::map<std::string, GameObject*> templates;
  std::set<std::string> templatesLoading;  // guards against a template that contains itself
  std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Asset>> assets;
  std::set<std::pair<std::type_index, std::string>> missingAssets;  // logged once
  CloneMap spareCloneMap;  // kept between clones for its room
};

}  // namespace sw
