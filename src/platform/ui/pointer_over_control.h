// Whether a point of the screen lies on an interface control. Controls register how to test
// themselves; a touch that begins on a control belongs to that control, so the game's sticks
// leave it alone.
#pragma once

#include <functional>

#include "platform/math/vector2.h"

namespace sw {

class PointerOverControl {
 public:
  using HitTest = std::function<bool(Vector2 position)>;

  // One test per owner; registering again replaces the owner's test.
  static void Register(const void* owner, HitTest test);
  static void Unregister(const void* owner);

  [[nodiscard]] static bool IsOver(Vector2 position);
  // The position of this frame's touch with that finger id; false when no such touch exists.
  [[nodiscard]] static bool IsFingerOver(int fingerId);
  [[nodiscard]] static bool IsMouseOver();
};

}  // namespace sw
