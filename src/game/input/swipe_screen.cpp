#include "game/input/swipe_screen.h"

#include "game/input/touch_system.h"
#include "platform/engine/game_object.h"

namespace stackway {

void SwipeScreen::OnStart() {
  Invoke("DeActive", 5.5f);
  TouchSystem::TouchDowned.Add(this, &SwipeScreen::OnTouchDown);
}

void SwipeScreen::OnDestroyed() {
  TouchSystem::TouchDowned.Remove(this, &SwipeScreen::OnTouchDown);
}

void SwipeScreen::OnTouchDown() {
  DeActive();
}

void SwipeScreen::DeActive() {
  gameObject().SetActive(false);
}

}  // namespace stackway
