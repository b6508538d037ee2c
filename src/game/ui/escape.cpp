/*
 * Polls the back key each frame and picks the hook to run.
 */
#include "game/ui/escape.h"

#include "platform/input/input.h"
#include "platform/sdk/application.h"

namespace stackway {

void Escape::OnFrame() {
  if (!sw::Input::backKeyDown()) return;
  if (returnAction.actionCount() == 0 && returnAction.listenerCount() == 0) {
    escapeAction.Invoke();
    return;
  }
  if (isActive) {
    returnAction.Invoke();
  } else {
    escapeAction.Invoke();
  }
  // Flipped only after the hook has run, so its listeners still read the old state.
  isActive = !isActive;
}

void Escape::ExitTheGame() {
  sw::Application::Quit();
}

}  // namespace stackway
