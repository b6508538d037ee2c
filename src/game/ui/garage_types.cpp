/*
 * Hands each garage component to the engine under a string name, which is separate from the class
 * name and may differ from it.
 */
#include "game/ui/garage_types.h"

#include "game/ui/car_unlock_panel.h"
#include "game/ui/free_car_offer.h"
#include "game/ui/garage_scene.h"
#include "platform/engine/codecs.h"
#include "platform/engine/reflection.h"

namespace stackway {

void RegisterGarageTypes() {
  sw::RegisterComponent<GarageScene>("GarageScene");
  sw::RegisterComponent<CarUnlockPanel>("CarUnblcokPanel");
  sw::RegisterComponent<FreeCarOffer>("FreeCarOffer");
}

}  // namespace stackway
