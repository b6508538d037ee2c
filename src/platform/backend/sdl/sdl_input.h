// Hands the window's mouse, touch, key and size events to the input room, in its terms: pixels
// from the window's lower-left corner, the left mouse button as touch 0, Escape (or a device's
// back key) as the back key; a window that loses focus, is minimised or hidden sends the game to
// the background until it has focus again.
#pragma once

#include <SDL.h>

namespace sw {

// `windowHeight` in screen coordinates, to turn SDL's top-left origin into a lower-left one.
void ForwardToInput(const SDL_Event& event, int windowHeight);
// The window events ForwardToInput turns into the game's going to or coming from the background.
[[nodiscard]] bool IsFocusChange(const SDL_Event& event);

}  // namespace sw
