// The desktop's presses and keys for the stand-in ads (backend/gl/ad_overlay.h): SDL's mouse,
// fingers and Escape handed to the overlay while a full-screen ad is up.
#pragma once

#include <SDL.h>

#include "platform/backend/gl/ad_overlay.h"

namespace sw {

// True when the event is a press (or the rest of one) or a key that the full-screen ad takes.
bool TakeAdEvent(AdOverlay& ads, const SDL_Event& event, int windowWidth, int windowHeight);

}  // namespace sw
