/*
 * Finds assets and templates by name, building each on first request and keeping it in the current
 * engine's caches. The OrThrow functions do the work and report failure as LoadError; LoadAsset
 * and LoadTemplate wrap them, logging the error and returning null. Assets are keyed by type and
 * name, templates by name alone.
 */
#include "platform/engine/resources.h"

#include <fmt/format.h>
#include <map>

#include "platform/engine/engine_caches.h"
#include "platform/engine/engine_internals.h"
#include "platform/engine/load_context.h"
#include "platform/engine/log.h"
#include "platform/engine/reflection.h"
#include "platform/engine/scene_loader.h"

namespace sw {
namespace {

std::map<std::type_index, Resources::Loader>& Loaders() {
  static std::map<std::type_index, Resources::Loader> loaders;
  return loaders;
}

// Depth first, a parent's components before those of its children.
void TellTemplateLoaded(GameObject& object) {
  for (const auto& c : object.components())
    c->OnTemplateLoaded();
  for (Transform* child : object.transform().children())
    TellTemplateLoaded(child->gameObject());
}

}  // namespace

std::filesystem::path Resources::ContentPath(std::string_view relative) {
  return Engine::current().contentDir() / std::filesystem::path(relative);
}

void Resources::RegisterLoader(std::type_index type, Loader loader) {
  Loaders()[type] = std::move(loader);
}

// Keyed by the asset's own dynamic type, not a base. An asset already under that key is replaced
// and destroyed.
Asset* Resources::Add(const std::string& name, std::unique_ptr<Asset> asset) {
  Asset* raw = asset.get();
  raw->name(name);
  auto& caches = EngineInternals::Caches(Engine::current());
  caches.assets[{DynamicType(*raw), name}] = std::move(asset);
  return raw;
}

// With a registered loader the answer comes from really loading, so a success leaves the asset
// cached. Otherwise the file's presence is enough, and its content may still fail to load.
bool Resources::AssetExists(const std::string& name, std::type_index type) {
  auto& caches = EngineInternals::Caches(Engine::current());
  if (caches.assets.count({type, name})) return true;
  if (Loaders().count(type)) {
    try {
      return LoadAssetOrThrow(name, type) != nullptr;
    } catch (const LoadError&) {
      return false;
    }
  }
  return std::filesystem::exists(ContentPath("assets/" + name + ".json"));
}

Asset* Resources::CachedAsset(const std::string& name, std::type_index type) {
  auto& caches = EngineInternals::Caches(Engine::current());
  auto it = caches.assets.find({type, name});
  return it == caches.assets.end() ? nullptr : it->second.get();
}

Asset* Resources::LoadAssetOrThrow(const std::string& name, std::type_index type) {
  auto& caches = EngineInternals::Caches(Engine::current());
  auto key = std::make_pair(type, name);
  if (auto it = caches.assets.find(key); it != caches.assets.end()) return it->second.get();
  // An asset added in code under its own type also answers requests for a base type.
  for (auto& [k, a] : caches.assets)
    if (k.second == name && type == std::type_index(typeid(Asset))) return a.get();
  std::unique_ptr<Asset> made;
  if (auto it = Loaders().find(type); it != Loaders().end()) {
    made = it->second(name);
  } else {
    made = SceneLoader::BuildAsset(name);
    // The file decides what gets built, so the result is compared with the requested type,
    // provided that type is registered.
    if (const TypeDesc* want = TypeRegistry::Find(type); want && DynamicType(*made) != type) {
      const TypeDesc* got = TypeRegistry::Of(*made);
      throw LoadError(fmt::format("assets/{}.json: is a {}, not a {}", name, got ? got->name : "?",
                                  want->name));
    }
  }
  if (!made) throw LoadError(fmt::format("asset '{}' could not be made", name));
  made->name(name);
  Asset* raw = made.get();
  // Stored under the requested type, so the same request hits the cache next time even if a loader
  // made a derived type.
  caches.assets[key] = std::move(made);
  return raw;
}

Asset* Resources::LoadAsset(const std::string& name, std::type_index type) {
  try {
    return LoadAssetOrThrow(name, type);
  } catch (const LoadError& e) {
    auto& caches = EngineInternals::Caches(Engine::current());
    // insert reports true just the first time, so an asset requested repeatedly logs one error,
    // though each request tries the load again.
    if (caches.missingAssets.insert({type, name}).second) Debug::LogError(e.what());
    return nullptr;
  }
}

GameObject* Resources::LoadTemplateOrThrow(const std::string& name) {
  auto& caches = EngineInternals::Caches(Engine::current());
  if (auto it = caches.templates.find(name); it != caches.templates.end()) return it->second;
  // Holds the names being built. If A contains B and B contains A, the second request for A finds
  // its name here and throws instead of recursing forever.
  if (!caches.templatesLoading.insert(name).second)
    throw LoadError(fmt::format("templates/{}.json: the template contains itself", name));
  GameObject* root = nullptr;
  try {
    root = SceneLoader::BuildTemplate(name);
  } catch (...) {
    // Without this, a later attempt after a failed build would wrongly report that the template
    // contains itself.
    caches.templatesLoading.erase(name);
    throw;
  }
  caches.templatesLoading.erase(name);
  // Cached before the hooks run, so a hook asking for this template gets the finished root instead
  // of starting another build.
  caches.templates[name] = root;
  TellTemplateLoaded(*root);
  return root;
}

GameObject* Resources::LoadTemplate(const std::string& name) {
  try {
    return LoadTemplateOrThrow(name);
  } catch (const LoadError& e) {
    Debug::LogError(e.what());
    return nullptr;
  }
}

}  // namespace sw
