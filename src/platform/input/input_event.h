// What a backend or a script tells the input room, one event at a time, between frames.
#pragma once

#include <string>
#include <variant>

#include "platform/math/vector2.h"

namespace sw {

enum class Key { Escape, LeftArrow, RightArrow, UpArrow, DownArrow, A, D, W, S };
inline constexpr int kKeyCount = 9;

enum class MouseButton { Left, Right, Middle };
inline constexpr int kMouseButtonCount = 3;

// On the desktop the left mouse button is this finger.
inline constexpr int kMouseFingerId = 0;

struct TouchEvent {
  enum class Kind { Down, Move, Up, Cancel };
  Kind kind = Kind::Down;
  int fingerId = 0;
  Vector2 position;  // pixels, origin lower-left; ignored by Cancel
};

struct MouseMoveEvent {
  Vector2 position;  // pixels, origin lower-left
};

struct MouseButtonEvent {
  MouseButton button = MouseButton::Left;
  bool down = true;
};

struct KeyEvent {
  Key key = Key::Escape;
  bool down = true;
};

struct ScreenSizeEvent {
  int width = 0;
  int height = 0;
};

// Editing of the text field that has the keyboard (the desktop's typing, pasting, Enter).
struct TextEvent {
  enum class Kind { Type, Backspace, Submit };
  Kind kind = Kind::Type;
  std::string text;  // UTF-8, for Type
};

// The player pressed the close control of the full-screen ad on screen (the desktop overlay).
// It goes through the input room like any press, so a recording of desktop play holds it.
struct AdCloseEvent {};

// The application went to the background (its window lost focus or was minimised or hidden, the
// page was hidden or lost focus) or came back to the front. It goes through the input room, so a
// recording holds it and a replay pauses where the run paused.
struct FocusEvent {
  bool inFront = false;
};

using InputEvent = std::variant<TouchEvent, MouseMoveEvent, MouseButtonEvent, KeyEvent,
                                ScreenSizeEvent, TextEvent, AdCloseEvent, FocusEvent>;

}  // namespace sw
