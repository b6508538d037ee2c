// Keyboard entry into the focused name field: SDL's text input (which also brings up an input
// method or an on-screen keyboard) runs while a field has the focus and its typed text goes to
// the field; Backspace deletes, Return (or Escape) ends the edit, Ctrl+V pastes. Keys pressed
// while typing stay out of the game, so typing a name never steers a car or backs out of a menu.
#pragma once

#include <SDL.h>

namespace sw {

class TextEntry {
 public:
  // Each frame: starts or stops SDL's text input as a field gains or loses the focus, and tells
  // the input method where the field is (`windowHeight` in screen pixels).
  void Sync(int windowHeight);
  // True when the event was keyboard entry for the focused field.
  bool Take(const SDL_Event& event);

 private:
  bool active_ = false;
  bool started_ = false;  // SDL's own state is on at start-up; we switch it off once
};

}  // namespace sw
