/*
 * Answers the game's questions about touches, mouse, keys, axes and screen size by reading one
 * shared room that holds the input state and its script. The queries leave that state alone: their
 * answers change when the state's BeginFrame runs or when Reset replaces the room's contents.
 * Whatever feeds input reaches the same room through state() and script().
 */
#include "platform/input/input.h"

#include <fmt/format.h>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/engine/log.h"

namespace sw {
namespace {

struct Room {
  InputState state;
  ScriptedInput script;
  std::set<std::string, std::less<>> reportedAxes;
};

Room& TheRoom() {
  // Built on the first call, so code that asks for input during static initialisation still finds
  // a constructed room.
  static Room room;
  return room;
}

float KeyPair(Key negative, Key alternativeNegative, Key positive, Key alternativePositive) {
  const InputState& s = TheRoom().state;
  bool minus = s.keyHeld(negative) || s.keyHeld(alternativeNegative);
  bool plus = s.keyHeld(positive) || s.keyHeld(alternativePositive);
  // Two keys for one direction count once: Left and A together give 0 - 1 = -1, and holding D as
  // well gives 1 - 1 = 0.
  return float(plus) - float(minus);
}

}  // namespace

int Input::touchCount() {
  return int(touches().size());
}

const Touch& Input::GetTouch(int index) {
  const auto& all = touches();
  if (index < 0 || size_t(index) >= all.size())
    throw std::out_of_range(
        fmt::format("Input::GetTouch: no touch {} ({} on the screen)", index, all.size()));
  return all[size_t(index)];
}

const std::vector<Touch>& Input::touches() {
  return TheRoom().state.touches();
}

Vector3 Input::mousePosition() {
  return static_cast<Vector3>(TheRoom().state.mousePosition());
}
bool Input::GetMouseButton(MouseButton b) {
  return TheRoom().state.mouseHeld(b);
}
bool Input::GetMouseButtonDown(MouseButton b) {
  return TheRoom().state.mousePressed(b);
}
bool Input::GetMouseButtonUp(MouseButton b) {
  return TheRoom().state.mouseReleased(b);
}

bool Input::GetKey(Key key) {
  return TheRoom().state.keyHeld(key);
}
bool Input::GetKeyDown(Key key) {
  return TheRoom().state.keyPressed(key);
}
bool Input::GetKeyUp(Key key) {
  return TheRoom().state.keyReleased(key);
}

float Input::GetAxisRaw(std::string_view axis) {
  if (axis == "Horizontal") return KeyPair(Key::LeftArrow, Key::A, Key::RightArrow, Key::D);
  if (axis == "Vertical") return KeyPair(Key::DownArrow, Key::S, Key::UpArrow, Key::W);
  // Once per name: a game loop asks every frame.
  if (TheRoom().reportedAxes.emplace(axis).second)
    Debug::LogError(fmt::format("Input axis '{}' is not set up (Horizontal, Vertical)", axis));
  return 0;
}

InputState& Input::state() {
  return TheRoom().state;
}
ScriptedInput& Input::script() {
  return TheRoom().script;
}
void Input::Reset() {
  // Assigned in place, so references from state() and script() stay good, while queued events, the
  // listener and the reported axis names go; an unknown axis is then logged again.
  TheRoom() = Room{};
}

int Screen::width() {
  return TheRoom().state.screenWidth();
}
int Screen::height() {
  return TheRoom().state.screenHeight();
}

}  // namespace sw
