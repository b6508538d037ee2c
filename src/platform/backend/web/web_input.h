// The page's input for the input room: every touch with its own finger id (after the mouse's
// finger 0), the mouse as finger 0 on a desktop browser, Escape and the browser's back gesture
// as the back key. Positions in CSS pixels, origin at the canvas's lower-left corner. While a
// full-screen stand-in ad is up, presses that start and the back key go to it instead.
#pragma once

#include <string>

#include "platform/backend/gl/ad_overlay.h"

namespace sw {

void ListenForInput(const std::string& canvasSelector, AdOverlay& ads);

}  // namespace sw
