// A message the player reads before the game goes, for a start that cannot go on (the data
// folder in use by another copy). Shown by the desktop itself, before and without a game window.
#pragma once

#include <string>

namespace sw {

// Blocks until the player closes it; false when no display can show it (SDL needs the X core
// fonts, or zenity, for it).
bool ShowErrorMessage(const std::string& title, const std::string& text);

}  // namespace sw
