/*
 * Strips a car object in place, switching each part off before destroying it, so that the part
 * stays idle whenever the destruction takes effect.
 */
#include "game/ui/inert_model.h"

#include "game/cars/base_car.h"
#include "game/ui/name_text.h"
#include "platform/physics/physics_body.h"
#include "platform/ui/canvas.h"

namespace stackway {
namespace {

void Remove(sw::Component& component) {
  component.enabled(false);
  sw::Destroy(&component);
}

}  // namespace

void MakeInertModel(sw::GameObject& car) {
  for (BaseCar* logic : car.GetComponents<BaseCar>())
    Remove(*logic);
  if (auto* body = car.GetComponent<sw::PhysicsBody>()) Remove(*body);
  for (NameText* name : car.GetComponentsInChildren<NameText>(true)) {
    Remove(*name);
    sw::Canvas* label = name->gameObject().GetComponentInParent<sw::Canvas>();
    // The search upwards can end at the car itself, which must survive.
    if (label && &label->gameObject() != &car) sw::Destroy(&label->gameObject());
  }
}

}  // namespace stackway
