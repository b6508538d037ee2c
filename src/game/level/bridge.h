// A bridge is a row of tile slots that cars fill with bricks of their colour; rival and player
// tiles share the slots, and a brick of another colour replaces the tile it lands on.
#pragma once

#include <vector>

#include "game/core/game_colors.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"

namespace stackway {

class LevelContext;

class Brick;

class Bridge final : public sw::Behaviour {
 public:
  int capacity = 25;
  sw::Ref<sw::GameObject> bridgeWalls;
  // A tile's length and the gap before the next: slot k lies kTileSpacing * k along firstPos's
  // forward axis, and a car on the bridge lays one tile per kTileSpacing it drives.
  static constexpr float kTileSpacing = 1.1f;
  sw::Ref<sw::Transform> firstPos;
  std::vector<sw::Ref<sw::GameObject>> tiles;
  // A rival has claimed it; never cleared.
  bool isSelected = false;
  // Where the bridge lands; its height sets the next platform's height at level start.
  sw::Ref<sw::Transform> finishPos;

  // Offers the car's top brick for slot `value` from the platform `onPlatformIndex` the car is
  // leaving. True when the car gives the brick up (it became a tile) or no slot is left; false
  // when the slot already shows the brick's colour. `finished` tells whether the bridge has been
  // run to its end.
  bool AddWay(Brick& brick, int value, int onPlatformIndex, bool& finished);

  void OnCreate() override;
  void OnStart() override;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("capacity", &Bridge::capacity, {1, 1000});
    t.Field("bridgeWalls", &Bridge::bridgeWalls);
    t.Field("firstPos", &Bridge::firstPos);
    t.Field("tiles", &Bridge::tiles);
    t.Field("isSelected", &Bridge::isSelected);
    t.Field("finishPos", &Bridge::finishPos);
  }

 private:
  void SinkTile(sw::GameObject& tile);
  void LayTile(Brick& brick, int value);
  static void Flash(Brick& brick);

  LevelContext* context_ = nullptr;  // the scene's

  std::vector<GameColors> colorList;
};

}  // namespace stackway
