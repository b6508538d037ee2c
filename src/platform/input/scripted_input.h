// A queue of input events by frame number, fed into the input state as frames begin. Tests and
// the autoplay bot drive the game through it, exactly as a player's fingers would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/input/input_state.h"

namespace sw {

class ScriptedInput {
 public:
  // With room for the bot's finger and a few taps ahead, so they never grow the list in play.
  ScriptedInput() { events_.reserve(16); }

  // Events of the same frame reach the state in the order they were added.
  void At(int64_t frame, const InputEvent& event);

  // A finger down at `frame` and up `holdFrames` later, where it went down.
  void Tap(int64_t frame, Vector2 position, int holdFrames = 1, int fingerId = 0);
  // A finger down at `frame`, moving in a straight line to `to` over `moveFrames` frames, then up.
  void Drag(int64_t frame, Vector2 from, Vector2 to, int moveFrames, int fingerId = 0);
  // A key down at `frame` and up the frame after.
  void Press(int64_t frame, Key key);

  // Hands every event due by `frame` to `state`; a frame that was skipped loses nothing.
  void Feed(int64_t frame, InputState& state);
  [[nodiscard]] bool empty() const { return fed_ == events_.size(); }
  void Clear() {
    events_.clear();
    fed_ = 0;
  }

 private:
  struct Due {
    int64_t frame = 0;
    InputEvent event;
  };
  // Where the events after `frame` begin, among those not fed yet.
  std::vector<Due>::iterator After(int64_t frame);

  // By frame, equal frames in the order added; the first fed_ were fed already. A list, so it
  // keeps its room from event to event.
  std::vector<Due> events_;
  std::size_t fed_ = 0;
};

}  // namespace sw
