/*
 * Hides its own game object through DeActive, reached from a timer or from the scene's touch-down
 * event.
 */
#include "game/input/swipe_screen.h"

#include "game/input/input_context.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace stackway {

void SwipeScreen::OnStart() {
  // Looked up by name, so Describe must keep registering "DeActive".
  Invoke("DeActive", 5.5f);
  touchDown_ = sw::SceneService<InputContext>().touchDown.Connect(this, &SwipeScreen::OnTouchDown);
}

void SwipeScreen::OnTouchDown() {
  DeActive();
}

void SwipeScreen::DeActive() {
  gameObject().SetActive(false);
}

}  // namespace stackway
