/*
 * Keeps the shared list of loose bricks sorted by instance id and free of duplicates, and looks up
 * platforms through the registered level manager.
 */
#include "game/level/level_context.h"

#include <algorithm>

#include "game/level/brick.h"
#include "game/level/level_manager.h"
#include "game/level/platform.h"
#include "platform/engine/log.h"

namespace stackway {

void LevelContext::AddLoose(Brick& brick) {
  // Dead entries go first because the search below dereferences each entry it compares.
  std::erase_if(looseBricks, [](const sw::Ref<Brick>& b) { return !b; });
  auto made = [](const sw::Ref<Brick>& b, const Brick* x) {
    return b->gameObject().instanceId() < x->gameObject().instanceId();
  };
  auto at = std::lower_bound(looseBricks.begin(), looseBricks.end(), &brick, made);
  // An equal id lands on the brick itself, so listing it twice changes nothing.
  if (at == looseBricks.end() || at->get() != &brick) looseBricks.emplace(at, &brick);
}

Platform* LevelContext::PlatformAt(int index) const {
  const LevelManager* manager = level.get();
  if (manager && index >= 0 && index < static_cast<int>(manager->platforms.size()) &&
      manager->platforms[index])
    return manager->platforms[index].get();
  sw::Debug::LogError("LevelManager: no platform " + std::to_string(index) + " in this level");
  return nullptr;
}

}  // namespace stackway
