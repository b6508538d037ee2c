// What game code reads: the frame's touches, mouse, keys and keyboard axes. One input state
// serves the whole run; the desktop backend and scripted input feed it between frames.
#pragma once

#include <string_view>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/input/input_state.h"
#include "platform/input/scripted_input.h"
#include "platform/input/touch.h"
#include "platform/math/vector3.h"

namespace sw {

class Input {
 public:
  static int touchCount();
  // Throws std::out_of_range, naming the index, outside [0, touchCount()).
  [[nodiscard]] static const Touch& GetTouch(int index);
  static const std::vector<Touch>& touches();

  static Vector3 mousePosition();  // pixels, origin lower-left, z = 0
  [[nodiscard]] static bool GetMouseButton(MouseButton button);
  [[nodiscard]] static bool GetMouseButtonDown(MouseButton button);  // went down this frame
  [[nodiscard]] static bool GetMouseButtonUp(MouseButton button);    // went up this frame

  [[nodiscard]] static bool GetKey(Key key);
  [[nodiscard]] static bool GetKeyDown(Key key);
  [[nodiscard]] static bool GetKeyUp(Key key);
  static bool backKeyDown() { return GetKeyDown(Key::Escape); }
  // The application went to the background this frame (FocusEvent).
  [[nodiscard]] static bool wentToBackground() { return state().wentToBackground(); }

  // "Horizontal" (left/A -1, right/D +1) or "Vertical" (down/S -1, up/W +1); opposite keys
  // cancel out. Any other name logs an error naming it and reads 0.
  [[nodiscard]] static float GetAxisRaw(std::string_view axis);

  static InputState& state();
  static ScriptedInput& script();
  // A fresh state and an empty script, for tests.
  static void Reset();
};

class Screen {
 public:
  static int width();
  static int height();
};

}  // namespace sw
