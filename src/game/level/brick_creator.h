// The level's brick templates: the brick stacked on cars, the two power pickups, and the stacked
// brick's material per colour. Stacked bricks are recycled: the level's stock is made at the first
// pick-up, a brick that leaves play (a tile sunk, a stack spent) parks here again, inactive, and a
// pick-up takes a parked brick back looking as a new clone of brickObject would, so play clones
// no objects while the stock lasts.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/render/material.h"

namespace stackway {

class LevelContext;

class BrickCreator final : public sw::Behaviour {
 public:
  sw::Ref<sw::GameObject> brickObject;
  sw::Ref<sw::GameObject> brickDestroyPower;
  sw::Ref<sw::GameObject> brickNonDestroyPower;
  // Indexed by GameColors.
  std::vector<sw::Ref<sw::Material>> brickMaterials;

  sw::GameObject* BrickDestroyPower() const { return brickDestroyPower.get(); }
  sw::GameObject* BrickNonDestroyPower() const { return brickNonDestroyPower.get(); }

  // A stacked brick under `parent`: a parked one, else a new clone of brickObject (nullptr
  // without one).
  sw::GameObject* TakeBrick(sw::Transform& parent);
  // Takes a stacked brick out of play until TakeBrick hands it out again.
  void ParkBrick(sw::GameObject& brick);
  // The bricks a level's play takes (the stock made at its first pick-up): more than any one
  // car stacks at a time.
  [[nodiscard]] int BricksTheLevelTakes() const;

  // Becomes the level's brick creator (LevelContext).
  void OnCreate() override;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("brickObject", &BrickCreator::brickObject);
    t.Field("brickDestroyPower", &BrickCreator::brickDestroyPower);
    t.Field("brickNonDestroyPower", &BrickCreator::brickNonDestroyPower);
    t.Field("brickMaterials", &BrickCreator::brickMaterials);
  }

 private:
  LevelContext* context_ = nullptr;  // the scene's
  std::vector<sw::Ref<sw::GameObject>> parked_;
  bool stocked_ = false;  // the level's bricks were made
};

}  // namespace stackway
