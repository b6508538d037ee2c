// Configuration assets: one of each type for the run, read from content/assets/<name>.json where
// <name> is the name the type is registered under ("SceneCreator"), and kept in the engine's
// resource cache, so a new engine reads them afresh. An absent or unreadable asset yields a T with
// its constructor defaults, after the log line "Creating Resources/<name>.asset"; it is saved
// nowhere, so the next run tries the load again.
#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "platform/engine/log.h"
#include "platform/engine/reflection.h"
#include "platform/engine/resources.h"

namespace stackway {

// Base of a configuration asset type.
class Configuration : public sw::Asset {
 public:
  // Runs when the asset was read from the content (not for defaults): the place to report data
  // that breaks the type's own rules.
  virtual void OnLoaded() {}
};

// The asset `name` of type T: the one kept, else the one read from the content (and checked by
// OnLoaded), else the defaults.
template <std::derived_from<Configuration> T>
T& LoadConfigAsset(const std::string& name) {
  if (T* kept = sw::Resources::Cached<T>(name)) return *kept;
  // Checked first so that a merely absent asset logs only the line below, not a load error.
  T* loaded = sw::Resources::AssetExists(name, typeid(T)) ? sw::Resources::Load<T>(name) : nullptr;
  if (loaded) {
    loaded->OnLoaded();
    return *loaded;
  }
  sw::Debug::Log("Creating Resources/" + name + ".asset");
  return *static_cast<T*>(sw::Resources::Add(name, std::make_unique<T>()));
}

// The name T is registered under. Throws std::logic_error when T is not registered.
template <class T>
const std::string& RegisteredName() {
  const sw::TypeDesc* desc = sw::TypeRegistry::Find(typeid(T));
  if (!desc)
    throw std::logic_error(std::string("configuration asset type not registered: ") +
                           typeid(T).name());
  return desc->name;
}

// The configuration asset of type T, under the name T is registered with.
template <std::derived_from<Configuration> T>
T& ConfigAsset() {
  return LoadConfigAsset<T>(RegisteredName<T>());
}

}  // namespace stackway
