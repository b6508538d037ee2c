// The finish run: at each finish trigger the car spends a brick and the next finish object
// rises; when the car runs out of bricks or the objects run out, the car is thrown, the harder
// the more objects it reached.
#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"

namespace stackway {

class BaseCar;
class FinishX;

class FinishScript final : public sw::Behaviour {
 public:
  // In the order they appear; hidden in the level until their turn.
  std::vector<sw::Ref<sw::GameObject>> finishObjects;

  // The player's car has left the last bridge; a car without bricks is thrown at once.
  void SelectCar(BaseCar& _car);
  // The car has entered a finish trigger.
  void NextObject();
  void ThrowCar();
  // The player's car has begun its finish run.
  [[nodiscard]] bool Running() const { return static_cast<bool>(car); }

  // Becomes the level's finish run (CarsContext).
  void OnCreate() override;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("finishObjects", &FinishScript::finishObjects);
    t.Field("longWay", &FinishScript::longWay);
    t.Field("shortWay", &FinishScript::shortWay);
  }

 private:
  std::vector<FinishX*> multipliers_;  // kept: armed at the finish run
  int finishObjectId = 0;              // how many finish objects have appeared
  sw::Ref<BaseCar> car;
  sw::Ref<sw::Transform> longWay;
  sw::Ref<sw::Transform> shortWay;
};

}  // namespace stackway
