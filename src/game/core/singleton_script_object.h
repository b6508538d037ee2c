// Base of a configuration asset: loaded on first use from the content by the simple name of its
// type ("SceneCreator") and kept for the run. An absent or unreadable asset yields an in-memory
// T with its constructor defaults, after the log line "Creating Resources/<name>.asset"; it is
// saved nowhere, so the next run tries the load again.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/engine/reflection.h"
#include "platform/engine/resources.h"

namespace stackway {

template <class T>
class SingletonScriptObject : public sw::Asset {
 public:
  // The asset, loaded on the first read (and again after the engine that held it is gone).
  static T* Instance() {
    if (!instance) GetInstance(TypeName());
    return instance.get();
  }

  // Loads the asset `name` into the instance, or falls back to the defaults.
  static void GetInstance(const std::string& name) {
    // Checked first so that a merely absent asset logs only the line below, not a load error.
    T* loaded =
        sw::Resources::AssetExists(name, typeid(T)) ? sw::Resources::Load<T>(name) : nullptr;
    if (loaded) {
      instance = loaded;
      static_cast<SingletonScriptObject*>(loaded)->OnLoaded();
      return;
    }
    sw::Debug::Log("Creating Resources/" + name + ".asset");
    instance = static_cast<T*>(sw::Resources::Add(name, std::make_unique<T>()));
  }

 protected:
  // Runs when the asset was read from the content (not for defaults): the place to report data
  // that breaks the type's own rules.
  virtual void OnLoaded() {}

 private:
  // The name T is registered under, which is its simple name.
  static std::string TypeName() {
    const sw::TypeDesc* desc = sw::TypeRegistry::Find(typeid(T));
    if (!desc)
      throw std::logic_error(std::string("configuration asset type not registered: ") +
                             typeid(T).name());
    return desc->name;
  }

  static inline sw::Ref<T> instance;
};

}  // namespace stackway
