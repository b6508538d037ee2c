#include "platform/input/scripted_input.h"

#include <algorithm>

namespace sw {

void ScriptedInput::At(int64_t frame, const InputEvent& event) {
  // multimap keeps equal keys in insertion order.
  events_.emplace(frame, event);
}

void ScriptedInput::Tap(int64_t frame, Vector2 position, int holdFrames, int fingerId) {
  At(frame, TouchEvent{TouchEvent::Kind::Down, fingerId, position});
  At(frame + std::max(holdFrames, 1), TouchEvent{TouchEvent::Kind::Up, fingerId, position});
}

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
  auto due = events_.upper_bound(frame);
  for (auto it = events_.begin(); it != due; ++it)
    state.Push(it->second);
  events_.erase(events_.begin(), due);
}

}  // namespace sw
