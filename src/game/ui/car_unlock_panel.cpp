/*
 * Picks the first catalogue car still to be had, shows its model and records it as opened, all
 * when the panel starts. Once opened, that car is passed over by NextFreeCar, so another call to
 * ControlCar would grant the next one.
 */
#include "game/ui/car_unlock_panel.h"

#include <algorithm>

#include "game/core/car_complete.h"
#include "game/progress/progress.h"
#include "game/ui/inert_model.h"
#include "platform/engine/time.h"
#include "platform/math/quaternion.h"

namespace stackway {

void CarUnlockPanel::OnStart() {
  if (!ControlCar()) gameObject().SetActive(false);
}

void CarUnlockPanel::OnFrame() {
  if (platformCar) platformCar->Rotate(sw::Vector3::up() * kTurnSpeed * sw::Time::deltaTime());
}

int CarUnlockPanel::NextFreeCar() {
  const CarComplete& catalogue = ConfigAsset<CarComplete>();
  // A carCount beyond the list (already reported when the catalogue loaded) stops at its end.
  int count = std::min(catalogue.carCount, static_cast<int>(catalogue.carEdits.size()));
  for (int i = 0; i < count; ++i)
    if (!Progress::isOpenedCar(i) && !catalogue.carEdits[static_cast<size_t>(i)].isOpened) return i;
  return -1;
}

bool CarUnlockPanel::ControlCar() {
  int i = NextFreeCar();
  if (i < 0) return false;
  const auto& car = ConfigAsset<CarComplete>().carEdits[static_cast<size_t>(i)];
  // A car without a model is still granted; only the display is skipped.
  if (car.carObject) {
    sw::GameObject* model = sw::Instantiate(*car.carObject, platformCar.get());
    MakeInertModel(*model);
    // Position and rotation are relative to the stand, so this clears any placement the model
    // brought along.
    model->transform().localPosition(sw::Vector3::zero());
    model->transform().localRotation(sw::Quaternion::identity());
  }
  selected = i;
  Progress::OpenCar(i);
  return true;
}

void CarUnlockPanel::SelectCar() {
  Progress::SelectedCar(selected);
}

}  // namespace stackway
