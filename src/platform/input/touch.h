// One finger on the screen as a frame sees it.
#pragma once

#include "platform/math/vector2.h"

namespace sw {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;       // pixels, origin at the lower-left corner of the screen
  Vector2 deltaPosition;  // movement since the previous frame
};

}  // namespace sw
