// The level's interface canvas: the coin display the reward counts up on, the swipe hint of the
// first level and the floating joystick. The level panels are added under "Panels" by the menus.
#pragma once

#include "node.h"

namespace levelbuilder::ui {

inline constexpr const char* kCoinDisplay = "coins";  // object with the coin animation
inline constexpr const char* kCoinText = "coinText";
inline constexpr const char* kSwipeHint = "swipeHint";

Node Canvas();

}  // namespace levelbuilder::ui
