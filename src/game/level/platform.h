// A platform of the level: its hidden grid of brick cells, revealed in the colours of the cars
// on it, the power pickups it sometimes places instead, and the bridges that leave it.
#pragma once

#include <vector>

#include "game/core/game_colors.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/render/material.h"

namespace stackway {

class Brick;
class Bridge;
class LevelContext;

class Platform final : public sw::Behaviour {
 public:
  int brickCount = 10;
  // The number of cars the grid is sized for.
  int carCount = 3;
  sw::Ref<sw::GameObject> brickObject;
  // Field brick material per colour, indexed by GameColors.
  std::vector<sw::Ref<sw::Material>> brickMaterials;
  // The bridges leaving this platform; the list index is the bridge id.
  std::vector<sw::Ref<sw::GameObject>> bridges;
  // Extent of the grid: x along world x, y along world z.
  sw::Vector2 size{35, 24};
  // Cells revealed for a car, and the most bricks of one colour shown at a time.
  int brickCountPerCar = 0;

  int BrickCountPerCar() const { return brickCountPerCar; }
  void BrickCountPerCar(int value) { brickCountPerCar = value; }
  int CarCount() const { return carCount; }
  void CarCount(int value) { carCount = value; }

  // Reveals one cell for `col` (or places a power pickup on it), unless `col` is at its cap.
  void GetBrickPos(GameColors col);
  void GetBrickPos(GameColors col, int brickCount);
  // Where a rival of colour `col` should drive next.
  sw::Vector3 GetOnlyTargetBrick(GameColors col);
  // Moves a random hidden cell to `pos` and returns where it stood.
  sw::Vector3 GetBrickPos(sw::Vector3 pos);
  // The id of the listed bridge standing at the same world x as `b`, or -1.
  int GetBridgeId(const Bridge& b) const;
  // The first bridge no rival has claimed yet (claiming it), else a random one; -1 without any.
  int GetRandomBridge();
  // Among the rivals on platform `id`, the first that shares its bridge with an earlier one is
  // sent to the player's last bridge instead.
  void ResetBridges(int id);

  // The grid's cells, in the order they were made.
  const std::vector<sw::Ref<Brick>>& cells() const { return bricks; }

  // The bridge component of listed bridge `index`, or nullptr.
  Bridge* BridgeAt(int index) const;
  // Whether `bridge` is one of the bridges leaving this platform.
  bool Leaves(const Bridge& bridge) const;

  void OnCreate() override;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("brickCount", &Platform::brickCount);
    t.Field("carCount", &Platform::carCount, {1, 16});
    t.Field("brickObject", &Platform::brickObject);
    t.Field("brickMaterials", &Platform::brickMaterials);
    t.Field("bridges", &Platform::bridges);
    t.Field("size", &Platform::size);
    t.Field("brickCountPerCar", &Platform::brickCountPerCar, {1, 100});
  }

 private:
  void SetRowsAndColumns();
  void CreateBricks();
  // The cells a reveal may use: hidden ones, else the reserved ones under power pickups.
  const std::vector<Brick*>& RevealPool() const;
  int ShownCount(GameColors col) const;
  // Rolls for a power pickup on `cell`; true when one was placed.
  bool TryPlacePower(Brick& cell, GameColors col);
  bool PlacePower(sw::GameObject* power, Brick& cell, GameColors col);
  void ShowCell(Brick& cell, GameColors col);
  // The cells `keep` keeps, in picked_: valid until the next call.
  const std::vector<Brick*>& Cells(bool (*keep)(const Brick&, GameColors), GameColors col) const;
  sw::Vector3 RandomCellPosition(const std::vector<Brick*>& cells) const;

  LevelContext* context_ = nullptr;  // the scene's: the powers out and the loose bricks
  std::vector<sw::Ref<Brick>> bricks;
  mutable std::vector<Brick*> picked_;  // kept for its room: cells are picked on every reveal
  int row = 0;
  int column = 0;
  sw::Vector3 startPos;
  // Guards the single retry of GetOnlyTargetBrick.
  bool firstTry = false;
};

}  // namespace stackway
