#include "game/cars/finish_script.h"

#include "game/cars/base_car.h"
#include "game/cars/cars_context.h"
#include "game/cars/finish_x.h"
#include "game/feedback/car_feedback.h"
#include "platform/engine/engine.h"
#include "platform/tween/tween.h"

namespace stackway {

namespace {
constexpr float kRise = 5;
}  // namespace

void FinishScript::OnCreate() {
  sw::SceneService<CarsContext>().finish = this;
  // Gives the kept list its room before play.
  gameObject().GetComponentsInChildren(multipliers_, true);
}

void FinishScript::SelectCar(BaseCar& _car) {
  car = &_car;
  gameObject().GetComponentsInChildren(multipliers_, true);
  for (FinishX* multiplier : multipliers_)
    multiplier->Arm();
  if (_car.GetBricksCount() <= 0) ThrowCar();
}

void FinishScript::NextObject() {
  if (!car) return;
  if (finishObjectId >= static_cast<int>(finishObjects.size()) || car->GetBricksCount() <= 0) {
    ThrowCar();
    return;
  }
  feedback::PlayNormal(&SoundManager::finishBrick);
  if (sw::GameObject* next = finishObjects[finishObjectId].get()) {
    next->SetActive(true);
    sw::Transform& t = next->transform();
    sw::Vector3 p = t.localPosition();
    t.localPosition({p.x, p.y - kRise, p.z});
    // Zero duration: it stands at local height 0 from the tween engine's next update.
    sw::Tween::LocalMoveY(t, 0, 0);
  }
  ++finishObjectId;
  car->BrickDestroy();
}

void FinishScript::ThrowCar() {
  // One throw per run: the triggers the flying car still crosses change nothing.
  if (!car || car->isThrowing) return;
  feedback::PlayNormal(&SoundManager::jumpFinish);
  car->isThrowing = true;
  car->Throw(finishObjectId + 1);
}

}  // namespace stackway
