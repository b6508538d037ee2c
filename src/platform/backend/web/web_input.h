// The page's input for the input room: every touch with its own finger id (after the mouse's
// finger 0), the mouse as finger 0 on a desktop browser, Escape and the browser's back gesture
// as the back key. Positions in CSS pixels, origin at the canvas's lower-left corner.
#pragma once

#include <string>

namespace sw {

void ListenForInput(const std::string& canvasSelector);

}  // namespace sw
