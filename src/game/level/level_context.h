// The level's context: where the parts of a level scene find one another and what they share.
// It is a scene service (platform/engine/scene_services.h): the engine makes it at the first ask
// in a scene and destroys it after the scene's objects, so each level starts with a fresh one and
// nothing is reset by hand. Parts register themselves as they are created and cache the context
// where they read it often. The rooms above add their own parts the same way (CarsContext in the
// cars room, UiContext in the interface room), so no include runs up.
#pragma once

#include <string>
#include <vector>

#include "game/level/pool_system.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"

namespace stackway {

class Brick;
class BrickCreator;
class CameraManager;
class ColorManager;
class LevelManager;
class MaterialManager;
class Platform;

class LevelContext {
 public:
  // The scene's parts: the last one of each made in the scene, or none.
  sw::Ref<LevelManager> level;
  sw::Ref<BrickCreator> bricks;
  sw::Ref<CameraManager> camera;
  sw::Ref<ColorManager> colors;
  sw::Ref<MaterialManager> materials;

  // The rival-name pool of the level; name labels take names out of it.
  std::vector<std::string> carNames;
  // A power pickup of each kind is out somewhere in the level (shared by all platforms).
  bool hasDestroyPower = false;
  bool hasNoDestroyPower = false;
  // Bricks lying loose in the level, off every grid (knocked off cars, power pickups), in the
  // order their objects were made; any car may take one wherever it lies.
  std::vector<sw::Ref<Brick>> looseBricks;
  // The scene's object pools.
  PoolSystem pools;

  // Raised by the level manager once the win menu's delay is over (the panel room opens the
  // level-complete panel).
  sw::Event<LevelManager> winMenuDue;

  // Lists a brick that has just come loose; dead ones leave the list here too.
  void AddLoose(Brick& brick);
  // Platform `index` of the level, or nullptr (logged) when there is none.
  [[nodiscard]] Platform* PlatformAt(int index) const;
};

}  // namespace stackway
