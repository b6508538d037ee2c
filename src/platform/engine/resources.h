// Game data loaded by name from the content folder: assets (configuration assets, materials,
// clips, ...) and object templates. Everything loaded is kept for the run.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/engine/object.h"

namespace sw {

class GameObject;

// Base of every loadable asset type.
class Asset : public Object {};

class Resources {
 public:
  // The asset `name` as a T, or nullptr when it is absent or of another type (logged).
  template <class T>
  static T* Load(const std::string& name) {
    return dynamic_cast<T*>(LoadAsset(name, typeid(T)));
  }
  // Loads content/assets/<name>.json (or a file of a type with its own loader); nullptr and a
  // log line when it cannot. Throws nothing.
  static Asset* LoadAsset(const std::string& name, std::type_index type);
  // Like LoadAsset but throws LoadError with the reason (used while loading other files).
  static Asset* LoadAssetOrThrow(const std::string& name, std::type_index type);
  static bool AssetExists(const std::string& name, std::type_index type);
  // The asset `name` of type T already kept (loaded or added), or nullptr; loads nothing.
  template <class T>
  static T* Cached(const std::string& name) {
    return dynamic_cast<T*>(CachedAsset(name, typeid(T)));
  }
  static Asset* CachedAsset(const std::string& name, std::type_index type);

  // The template content/templates/<name>.json, or nullptr and a log line.
  static GameObject* LoadTemplate(const std::string& name);
  static GameObject* LoadTemplateOrThrow(const std::string& name);

  // Asset types stored in other formats (a clip from a WAV file) register how they load; the
  // loader throws LoadError on bad data.
  using Loader = std::function<std::unique_ptr<Asset>(const std::string& name)>;
  static void RegisterLoader(std::type_index type, Loader loader);

  // Adds an asset made in code under `name` (tests; defaults of missing assets).
  static Asset* Add(const std::string& name, std::unique_ptr<Asset> asset);

  static std::filesystem::path ContentPath(std::string_view relative);
};

}  // namespace sw
