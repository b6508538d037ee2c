/*
 * Turns a queue of input events into a view that holds still until the next BeginFrame. Push only
 * queues, adding touch events for the left mouse button when that is switched on, and passes each
 * queued event to the listener. BeginFrame first clears what lasts a single frame, then runs the
 * queue in order through the Apply overloads; touch events that don't fit this frame stay queued
 * for the next. Held keys and buttons carry over.
 */
#include "platform/input/input_state.h"

#include <algorithm>

namespace sw {
namespace {

// Phases that no later event may change within the frame. Moved is left out because further moves
// can still add to it.
bool Settled(TouchPhase phase) {
  return phase == TouchPhase::Began || phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

bool Contains(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void InputState::Queue(const InputEvent& event) {
  pending_.push_back(event);
  // Called on arrival, not when the event is applied, so an event that waits several frames is
  // still reported once.
  if (listener_) listener_(event);
}

void InputState::Push(const InputEvent& event) {
  Queue(event);
  if (const auto* move = std::get_if<MouseMoveEvent>(&event)) {
    pushedMousePosition_ = move->position;
    if (mouseActsAsTouch_ && pushedMouseHeld_)
      Queue(TouchEvent{TouchEvent::Kind::Move, kMouseFingerId, move->position});
  } else if (const auto* button = std::get_if<MouseButtonEvent>(&event)) {
    // A repeated state of the left button starts or ends no second touch, though the mouse event
    // itself is already queued.
    if (button->button != MouseButton::Left || button->down == pushedMouseHeld_) return;
    pushedMouseHeld_ = button->down;
    if (mouseActsAsTouch_) {
      auto kind = button->down ? TouchEvent::Kind::Down : TouchEvent::Kind::Up;
      // Button events carry no position, and mousePosition_ lags behind until BeginFrame, so the
      // last pushed position is used.
      Queue(TouchEvent{kind, kMouseFingerId, pushedMousePosition_});
    }
  }
}

void InputState::TouchDown(int fingerId, Vector2 position) {
  Push(TouchEvent{TouchEvent::Kind::Down, fingerId, position});
}
void InputState::TouchMove(int fingerId, Vector2 position) {
  Push(TouchEvent{TouchEvent::Kind::Move, fingerId, position});
}
void InputState::TouchUp(int fingerId, Vector2 position) {
  Push(TouchEvent{TouchEvent::Kind::Up, fingerId, position});
}
void InputState::TouchCancel(int fingerId) {
  Push(TouchEvent{TouchEvent::Kind::Cancel, fingerId, {}});
}
void InputState::MouseMove(Vector2 position) {
  Push(MouseMoveEvent{position});
}
void InputState::MouseButtonChange(MouseButton button, bool down) {
  Push(MouseButtonEvent{button, down});
}
void InputState::KeyChange(Key key, bool down) {
  Push(KeyEvent{key, down});
}
void InputState::ScreenSize(int width, int height) {
  Push(ScreenSizeEvent{width, height});
}

void InputState::BeginFrame() {
  // Touches that ended last frame leave; the rest stand still until an event moves them.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2::zero();
  }
  mousePressed_.fill(false);
  mouseReleased_.fill(false);
  keyPressed_.fill(false);
  keyReleased_.fill(false);
  textEdits_.clear();
  adClosePressed_ = false;
  wentToBackground_ = false;

  // Both lists keep their room from frame to frame.
  waiting_.clear();
  waitingFingers_.clear();
  for (const InputEvent& event : pending_) {
    if (const auto* touch = std::get_if<TouchEvent>(&event)) {
      // The finger check comes first so that a finger's events never overtake each other. Down,
      // Move to a new place and Up queued together show as Began, then Moved, then Ended over
      // three frames.
      if (Contains(waitingFingers_, touch->fingerId) || !Apply(*touch)) {
        waiting_.push_back(event);
        waitingFingers_.push_back(touch->fingerId);
      }
    } else {
      std::visit([this](const auto& e) { Apply(e); }, event);
    }
  }
  // What waited becomes the start of the next queue, ahead of anything pushed later.
  pending_.swap(waiting_);
}

Touch* InputState::Find(int fingerId) {
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [fingerId](const Touch& t) { return t.fingerId == fingerId; });
  return it == touches_.end() ? nullptr : &*it;
}

bool InputState::Apply(const TouchEvent& event) {
  Touch* touch = Find(event.fingerId);
  // A finger that ended this frame is still listed, so its next Down falls through to the settled
  // check and waits until the old touch is erased.
  if (event.kind == TouchEvent::Kind::Down && !touch) {
    touches_.push_back({event.fingerId, TouchPhase::Began, event.position, Vector2::zero()});
    return true;
  }
  if (!touch) return true;  // a move or lift of a finger that never came down: nothing to do
  if (Settled(touch->phase)) return false;
  switch (event.kind) {
    case TouchEvent::Kind::Down:  // a repeated down means its lift was lost; treat it as a move
    case TouchEvent::Kind::Move:
      // A move to the same place leaves the phase alone, so a lift right behind it can still apply
      // this frame.
      if (event.position == touch->position) return true;
      // Moves add up: from x = 10 to 13 and then 18 gives 3 + 5 = 8.
      touch->deltaPosition += event.position - touch->position;
      touch->position = event.position;
      touch->phase = TouchPhase::Moved;
      return true;
    case TouchEvent::Kind::Up:
      if (touch->phase == TouchPhase::Moved) return false;
      touch->deltaPosition = event.position - touch->position;
      touch->position = event.position;
      touch->phase = TouchPhase::Ended;
      return true;
    case TouchEvent::Kind::Cancel:
      if (touch->phase == TouchPhase::Moved) return false;
      touch->phase = TouchPhase::Canceled;
      return true;
  }
  return true;
}

void InputState::Apply(const MouseButtonEvent& event) {
  const size_t b = size_t(event.button);
  if (mouseHeld_[b] == event.down) return;
  // Down and up in one frame leave the button not held, with both pressed and released set.
  mouseHeld_[b] = event.down;
  (event.down ? mousePressed_ : mouseReleased_)[b] = true;
}

void InputState::Apply(const KeyEvent& event) {
  const size_t k = size_t(event.key);
  if (keyHeld_[k] == event.down) return;  // key repeat
  keyHeld_[k] = event.down;
  (event.down ? keyPressed_ : keyReleased_)[k] = true;
}

void InputState::Apply(const FocusEvent& event) {
  // A window reports losing focus and being minimised one after the other: one departure.
  if (inBackground_ != event.inFront) return;
  inBackground_ = !event.inFront;
  // Once set, this lasts the whole frame, so leaving and coming back between two frames still
  // counts as a departure.
  wentToBackground_ = wentToBackground_ || inBackground_;
}

void InputState::Apply(const ScreenSizeEvent& event) {
  // An empty or negative size is ignored and the last good one stays.
  if (event.width <= 0 || event.height <= 0) return;
  screenWidth_ = event.width;
  screenHeight_ = event.height;
}

}  // namespace sw
