#include "game/ui/inert_model.h"

#include "game/cars/base_car.h"
#include "platform/physics/physics_body.h"

namespace stackway {

void MakeInertModel(sw::GameObject& car) {
  for (BaseCar* logic : car.GetComponents<BaseCar>()) {
    logic->enabled(false);
    sw::Destroy(logic);
  }
  if (auto* body = car.GetComponent<sw::PhysicsBody>()) {
    body->enabled(false);
    sw::Destroy(body);
  }
}

}  // namespace stackway
