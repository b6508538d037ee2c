/*
 * The timer and the touch-down event both end in DeActive, which switches off the whole object;
 * the subscription lasts until the object is destroyed.
 */
#include "game/input/swipe_screen.h"

#include "game/input/touch_system.h"
#include "platform/engine/game_object.h"

namespace stackway {

void SwipeScreen::OnStart() {
  Invoke("DeActive", 5.5f);
  TouchSystem::TouchDowned.Add(this, &SwipeScreen::TouchSystem_TouchDowned);
}

void SwipeScreen::OnDestroyed() {
  // Pairs with the Add in OnStart: the event is class-wide and outlives this object.
  TouchSystem::TouchDowned.Remove(this, &SwipeScreen::TouchSystem_TouchDowned);
}

void SwipeScreen::TouchSystem_TouchDowned() {
  DeActive();
}

void SwipeScreen::DeActive() {
  gameObject().SetActive(false);
}

}  // namespace stackway
