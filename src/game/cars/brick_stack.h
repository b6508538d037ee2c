// The bricks a car carries, bottom first, hanging under its collector. Pickups join the top;
// laying a bridge and the finish run take them from the top; a bump sheds the whole stack onto
// the field.
#pragma once

#include <vector>

#include "game/core/game_colors.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace stackway {

class BaseCar;
class Brick;
class CarEffects;
class LevelContext;

class BrickStack {
 public:
  [[nodiscard]] int Count() const { return static_cast<int>(bricks_.size()); }
  [[nodiscard]] bool Empty() const { return bricks_.empty(); }
  // The brick `i` places up from the bottom; nullptr once it has gone.
  [[nodiscard]] sw::GameObject* At(int i) const { return bricks_.at(static_cast<size_t>(i)).get(); }
  [[nodiscard]] sw::GameObject* Top() const { return bricks_.empty() ? nullptr : At(Count() - 1); }
  [[nodiscard]] sw::Transform* Collector() const { return collector_.get(); }
  void Collector(sw::Transform* collector) { collector_ = collector; }
  // The level whose bricks the stack takes and gives back; set before any pickup.
  void Level(LevelContext& level) { level_ = &level; }

  // The pickup rule: a field brick of `colour`, or a neutral one, joins the stack (a neutral
  // brick's share goes back to the field of platform `platformIndex`); a brick of another colour
  // is left alone. True when the brick was taken.
  bool PickUp(Brick& brick, GameColors colour, int platformIndex, CarEffects* effects);
  // Room for the tallest stack the level's bricks allow, so stacking in play allocates nothing;
  // once, as the car starts (or at its first pickup).
  void MakeRoom();
  // Drops entries whose bricks are gone; true when a live brick is left on top.
  bool DropDeadTop();
  // The top entry leaves the stack, which must not be empty; its brick stays where it is (laid
  // on a tile).
  void Release();
  // The top brick leaves play (the finish run spends it).
  void SpendTop();
  // Every brick falls onto the field around `car`, top first, and settles on its platform.
  void ShedAll(BaseCar& car);
  // A brick that left the list but still hangs under the collector goes; one per call.
  void ParkOneLeftover();
  // Every brick under the collector goes.
  void ParkAll();

  template <class Info>
  static void Describe(Info& t) {
    t.Field("collector", &BrickStack::collector_);
  }

 private:
  void Shed(sw::GameObject& brick, BaseCar& car);
  // Back to the level's BrickCreator, or destroyed.
  void Park(sw::GameObject& brick);

  std::vector<sw::Ref<sw::GameObject>> bricks_;
  sw::Ref<sw::Transform> collector_;  // the stacked bricks are its children
  LevelContext* level_ = nullptr;
};

}  // namespace stackway
