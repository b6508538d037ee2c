/*
 * Pulses a pickup between two sizes by letting each finished tween start the opposite one, and
 * hands its power to a car through UsePower. The aura becomes a child of the car, and LevelCars is
 * told of it.
 */
#include "game/level/power_object.h"

#include "game/level/level_cars.h"
#include "platform/engine/log.h"
#include "platform/tween/tween.h"

namespace stackway {

void PowerObject::OnStart() {
  Grow();
}

void PowerObject::Grow() {
  sw::Tween::Scale(transform(), scaleMax, time).OnComplete([this] { Shrink(); });
}

void PowerObject::Shrink() {
  sw::Tween::Scale(transform(), scaleMin, time).OnComplete([this] { Grow(); });
}

void PowerObject::UsePower(sw::Transform& car) {
  if (ParticleObject) {
    // The aura sits on the car's first part, read before the aura itself becomes a child.
    sw::Vector3 at = car.childCount() > 0 ? car.GetChild(0)->position() : car.position();
    sw::GameObject* aura = sw::Instantiate(*ParticleObject, &car);
    aura->transform().position(at);
    if (LevelCars* cars = LevelCars::Find()) cars->GivePower(*aura, car, type);
  } else {
    sw::Debug::LogError("PowerObject on '" + gameObject().name() + "' has no ParticleObject");
  }
  // The pickup goes even when no aura could be made, so it cannot be used again.
  sw::Destroy(&gameObject());
}

}  // namespace stackway
