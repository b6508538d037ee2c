// A panel that gives the player a free car when it is shown: the first catalogue car (below the
// catalogue's carCount) that is neither owned nor open from the start becomes owned and stands
// on the panel as a model, which turns on its stand while the panel is up. With no such car the
// panel hides itself and changes nothing. Its button makes the granted car the selected one.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/transform.h"

namespace stackway {

class CarUnlockPanel final : public sw::Behaviour {
 public:
  static constexpr float kTurnSpeed = 60;  // degrees per second, as the showroom's car turns

  sw::Ref<sw::Transform> platformCar;  // where the model stands
  int selected = 0;                    // the car granted

  void OnStart() override;
  void OnFrame() override;

  // Grants the first car not yet had and shows it; false when every car is had.
  bool ControlCar();
  // The catalogue position of the car the panel would grant now, or -1 when every car is had.
  static int NextFreeCar();
  void SelectCar();

  template <class Info>
  static void Describe(Info& t) {
    t.Field("platformCar", &CarUnlockPanel::platformCar);
    t.Field("selected", &CarUnlockPanel::selected);
    t.Method("SelectCar", &CarUnlockPanel::SelectCar);
  }
};

}  // namespace stackway
