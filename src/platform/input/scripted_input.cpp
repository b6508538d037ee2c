/*
 * Keeps events sorted by frame and hands the due ones to the input state. Positions before fed_
 * are spent, so searches and inserts start there.
 */
#include "platform/input/scripted_input.h"

#include <algorithm>

namespace sw {

// upper_bound lands behind equal frames, which keeps the order of adding. An event for a past
// frame lands at or after fed_ and goes out at the next Feed.
std::vector<ScriptedInput::Due>::iterator ScriptedInput::After(int64_t frame) {
  return std::upper_bound(events_.begin() + std::ptrdiff_t(fed_), events_.end(), frame,
                          [](int64_t f, const Due& d) { return f < d.frame; });
}

void ScriptedInput::At(int64_t frame, const InputEvent& event) {
  events_.insert(After(frame), Due{frame, event});
}

void ScriptedInput::Tap(int64_t frame, Vector2 position, int holdFrames, int fingerId) {
  At(frame, TouchEvent{TouchEvent::Kind::Down, fingerId, position});
  At(frame + std::max(holdFrames, 1), TouchEvent{TouchEvent::Kind::Up, fingerId, position});
}

// With frame 10 and moveFrames 2: down at 10, moves at 11 and 12, up at 13.
void ScriptedInput::Drag(int64_t frame, Vector2 from, Vector2 to, int moveFrames, int fingerId) {
  moveFrames = std::max(moveFrames, 1);
  At(frame, TouchEvent{TouchEvent::Kind::Down, fingerId, from});
  for (int i = 1; i <= moveFrames; ++i) {
    Vector2 at = from + (to - from) * (float(i) / float(moveFrames));
    At(frame + i, TouchEvent{TouchEvent::Kind::Move, fingerId, at});
  }
  At(frame + moveFrames + 1, TouchEvent{TouchEvent::Kind::Up, fingerId, to});
}

void ScriptedInput::Press(int64_t frame, Key key) {
  At(frame, KeyEvent{key, true});
  At(frame + 1, KeyEvent{key, false});
}

void ScriptedInput::Feed(int64_t frame, InputState& state) {
  auto due = After(frame);
  // Nothing may add to events_ during this loop; an insert would invalidate both iterators.
  for (auto it = events_.begin() + std::ptrdiff_t(fed_); it != due; ++it)
    state.Push(it->event);
  fed_ = std::size_t(due - events_.begin());
  // The fed events go once they are half of the list, so a long replay's queue costs no more
  // than its length in all.
  if (fed_ * 2 >= events_.size()) {
    events_.erase(events_.begin(), due);
    fed_ = 0;
  }
}

}  // namespace sw
