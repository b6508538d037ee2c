/*
 * Translates SDL events into calls on the shared input state. ForwardToInput switches on the event
 * type, maps key and button codes through small lookups that return nothing for unused ones, and
 * turns positions over so y grows upwards. Mouse events that SDL makes up from touches are
 * dropped, because the same touch arrives as a finger event. IsFocusChange only classifies an
 * event and leaves the input state alone.
 */
#include "platform/backend/sdl/sdl_input.h"

#include <optional>

#include "platform/input/input.h"

namespace sw {
namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_LEFT:
      return Key::LeftArrow;
    case SDLK_RIGHT:
      return Key::RightArrow;
    case SDLK_UP:
      return Key::UpArrow;
    case SDLK_DOWN:
      return Key::DownArrow;
    case SDLK_a:
      return Key::A;
    case SDLK_d:
      return Key::D;
    case SDLK_w:
      return Key::W;
    case SDLK_s:
      return Key::S;
    default:
      return std::nullopt;
  }
}

std::optional<MouseButton> ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

// Touch fingers come after the mouse's touch 0.
int FingerId(SDL_FingerID id) {
  // The remainder keeps the id small whatever SDL's 64-bit value, and the 1 keeps it off the
  // mouse's 0: finger 0 becomes 1, finger 2005 becomes 6.
  return static_cast<int>(id % 1000) + 1;
}

}  // namespace

// These four cases must match the ones ForwardToInput turns into a FocusEvent; a case added to one
// belongs in the other.
bool IsFocusChange(const SDL_Event& e) {
  if (e.type != SDL_WINDOWEVENT) return false;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return true;
    default:
      return false;
  }
}

void ForwardToInput(const SDL_Event& e, int windowHeight) {
  InputState& input = Input::state();
  // In a window 960 high, an event at y 100 from the top comes out as 860 from the bottom.
  auto flip = [&](float x, float y) { return Vector2{x, static_cast<float>(windowHeight) - y}; };
  int width = 0, height = 0;
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // already seen as a finger
      input.MouseMove(flip(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      if (auto b = ButtonOf(e.button.button)) {
        // The position goes in before the button, so the press or release counts at the event's
        // own place even if no motion event came first.
        input.MouseMove(flip(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        input.MouseButtonChange(*b, e.type == SDL_MOUSEBUTTONDOWN);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are 0..1 of the window.
      SDL_Window* window = SDL_GetWindowFromID(e.tfinger.windowID);
      // Scaled by the size of the window the finger touched: 0.5 across a window 540 wide is x
      // 270.
      if (window) SDL_GetWindowSize(window, &width, &height);
      Vector2 at =
          flip(e.tfinger.x * static_cast<float>(width), e.tfinger.y * static_cast<float>(height));
      int id = FingerId(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) input.TouchDown(id, at);
      if (e.type == SDL_FINGERMOTION) input.TouchMove(id, at);
      if (e.type == SDL_FINGERUP) input.TouchUp(id, at);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key makes SDL repeat its key-down; dropping the repeats leaves one change per press
      // and one per release.
      if (e.key.repeat) break;
      if (auto k = KeyOf(e.key.keysym.sym)) input.KeyChange(*k, e.type == SDL_KEYDOWN);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          input.ScreenSize(e.window.data1, e.window.data2);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          // True only for a gain; losing focus, minimising and hiding all push false, and one user
          // action can push it more than once.
          input.Push(FocusEvent{e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED});
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

}  // namespace sw
