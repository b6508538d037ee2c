#include "game/cars/base_car.h"

#include <algorithm>
#include <string>

#include "game/cars/car_effects.h"
#include "game/cars/cars_context.h"
#include "game/core/car_complete.h"
#include "game/level/brick.h"
#include "game/level/color_manager.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "game/level/platform.h"
#include "game/level/power_object.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/project.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/material.h"

namespace stackway {

namespace {
constexpr int kCollectorChild = 4;
constexpr int kWheelGroupChild = 2;
constexpr int kLeftFrontWheel = 2;
constexpr int kRightFrontWheel = 3;
}  // namespace

sw::Vector3 BaseCar::_CarTurnPoint() const {
  return CarTurnPoint ? CarTurnPoint->position() : transform().position();
}

void BaseCar::OnCreate() {
  level_ = &sw::SceneService<LevelContext>();
  cars_ = &sw::SceneService<CarsContext>();
  stack_.Level(*level_);
  rigidbody = GetComponent<sw::PhysicsBody>();
  effects = gameObject().GetComponentInChildren<CarEffects>();
  if (CarTurnPoint && rigidbody) rigidbody->centerOfMass(CarTurnPoint->localPosition());
  sw::Transform& car = transform();
  if (car.childCount() <= kCollectorChild) return;
  stack_.Collector(car.GetChild(kCollectorChild));
  // The player's car is cloned from a template that carries the rival body too: the geometry
  // belongs to the object, so only the first body created on it shifts it.
  bool shifted = false;
  for (BaseCar* other : gameObject().GetComponents<BaseCar>())
    if (other != this && other->created()) shifted = true;
  if (!shifted) GetActiveLod();
  sw::Transform* wheels = car.GetChild(kWheelGroupChild);
  if (wheels->childCount() > kRightFrontWheel) {
    leftFrontTire = wheels->GetChild(kLeftFrontWheel);
    rightFrontTire = wheels->GetChild(kRightFrontWheel);
  }
}

void BaseCar::GetActiveLod() {
  if (!CarTurnPoint) return;
  if (auto* capsule = GetComponent<sw::CapsuleCollider>())
    capsule->center(capsule->center() - CarTurnPoint->localPosition() / 2);
  sw::Transform& car = transform();
  // The turn point is read afresh for each child: when it is a child itself, the children after
  // it move by half of its already shifted position.
  for (int i = 0; i < car.childCount(); ++i) {
    sw::Transform* child = car.GetChild(i);
    child->localPosition(child->localPosition() - CarTurnPoint->localPosition() / 2);
  }
}

void BaseCar::GetSpeed(int id) {
  const auto& edits = ConfigAsset<CarComplete>().carEdits;
  if (id < 0 || id >= static_cast<int>(edits.size())) {
    sw::Debug::LogError("GetSpeed: no car at catalogue position " + std::to_string(id) +
                        " (the catalogue has " + std::to_string(edits.size()) + ")");
    return;
  }
  const CarComplete::CarEditComplete& e = edits[id];
  speed_.Configure(e.speed, e.accelerationTime, e.load);
  if (!e.onlyOneColor || !IsPlayerCar()) return;
  myColor = e.gameColor;
  ColorManager* colors = level_->colors.get();
  auto slot = static_cast<size_t>(e.gameColor);
  if (colors && colors->materialCar && slot < colors->textureCars.size())
    colors->materialCar->SetTexture(sw::Material::kBaseMap, colors->textureCars[slot].get());
}

void BaseCar::OnFrame() {
  // Bricks that left the stack list but still hang under the collector go, one per frame.
  stack_.ParkOneLeftover();
}

bool BaseCar::PickUpBrick(Brick& brick) {
  return stack_.PickUp(brick, myColor, onPlatformIndex, effects.get());
}

void BaseCar::PickUpPower(PowerObject& power) {
  Brick* brick = power.GetComponent<Brick>();
  power.UsePower(transform());
  if (!brick) return;
  if (brick->oldColor == GameColors::None) brick->oldColor = myColor;
  if (Platform* platform = level_->PlatformAt(onPlatformIndex))
    platform->GetBrickPos(brick->oldColor);
  brick->Hide();
}

void BaseCar::SetLayer(const char* layer) {
  gameObject().layer(std::max(sw::Layers::NameToLayer(layer), 0));
}

}  // namespace stackway
