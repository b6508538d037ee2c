#include "game/level/pool_system.h"

#include <algorithm>

namespace stackway {
namespace {

sw::Transform* NewHolder(const std::string& type) {
  return &sw::GameObject::Create(type + "s")->transform();
}

}  // namespace

PoolClass& PoolSystem::FindPoolClass(const std::string& type) {
  for (auto& pool : pools) {
    if (pool->type != type) continue;
    if (!pool->parent) pool->parent = NewHolder(type);
    return *pool;
  }
  pools.push_back(std::make_unique<PoolClass>(type, NewHolder(type)));
  return *pools.back();
}

sw::GameObject* PoolSystem::InstantiatePool(const IPoolObject& obj) {
  sw::GameObject& original = obj.gameObject_();
  PoolClass& pool = FindPoolClass(original.name());
  std::erase_if(pool.pools, [](const sw::Ref<sw::GameObject>& parked) { return !parked; });
  if (pool.pools.empty()) {
    sw::GameObject* clone = sw::Instantiate(original);
    // The exact name, so that the clone finds this pool again when it is parked.
    clone->name(original.name());
    clone->transform().SetParent(pool.Parent());
    return clone;
  }
  sw::GameObject* reused = pool.pools.front().get();
  // Out of the list before activation, so that enable hooks see a consistent pool.
  pool.pools.erase(pool.pools.begin());
  reused->SetActive(true);
  return reused;
}

void PoolSystem::DestroyPool(const IPoolObject& obj) {
  sw::GameObject& object = obj.gameObject_();
  FindPoolClass(object.name()).pools.push_back(&object);
  object.SetActive(false);
}

}  // namespace stackway
