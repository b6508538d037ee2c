/*
 * Plays scripted taps, drags and key presses into an InputState and checks the frame in which each
 * effect shows. A script holds events by frame number, Feed hands over those that are due, and
 * BeginFrame makes them visible, so the tests call the two in that order for every frame.
 * RunFrames does this for touches and records one entry per frame.
 */
#include "platform/input/scripted_input.h"

#include <gtest/gtest.h>

namespace sw {
namespace {

// Runs frames first..last, feeding the script before each one, and records finger 0's phase
// and position per frame (nullopt when it is not on the screen).
struct Frame {
  std::optional<TouchPhase> phase;
  Vector2 position;
  // Lets whole runs be compared as vectors. A frame without a touch keeps the default position, so
  // it equals an expected {}.
  bool operator==(const Frame&) const = default;
};
std::vector<Frame> RunFrames(ScriptedInput& script, int64_t first, int64_t last) {
  // One state lasts through the run, because phases such as Stationary and Ended depend on the
  // frames before.
  InputState state;
  std::vector<Frame> frames;
  for (int64_t f = first; f <= last; ++f) {
    script.Feed(f, state);
    state.BeginFrame();
    if (state.touches().empty()) {
      frames.push_back({});
    } else {
      frames.push_back({state.touches()[0].phase, state.touches()[0].position});
    }
  }
  return frames;
}

TEST(ScriptedInputTest, TapArrivesOnItsFrame) {
  ScriptedInput script;
  script.Tap(3, {50, 60}, 2);
  // Down on frame 3 and up on frame 5, two frames later. Frames 1, 2 and 6 stay empty.
  auto frames = RunFrames(script, 1, 6);
  std::vector<Frame> expected = {{},
                                 {},
                                 {TouchPhase::Began, {50, 60}},
                                 {TouchPhase::Stationary, {50, 60}},
                                 {TouchPhase::Ended, {50, 60}},
                                 {}};
  EXPECT_EQ(frames, expected);
  // Events are dropped from the script once fed, so nothing is left after the lift.
  EXPECT_TRUE(script.empty());
}

TEST(ScriptedInputTest, DragMovesInEqualStepsThenLifts) {
  ScriptedInput script;
  // Three steps of (10, 20) fill frames 1 to 3. The lift waits until frame 4, so it does not share
  // a frame with the last move.
  script.Drag(0, {0, 0}, {30, 60}, 3);
  auto frames = RunFrames(script, 0, 4);
  std::vector<Frame> expected = {{TouchPhase::Began, {0, 0}},
                                 {TouchPhase::Moved, {10, 20}},
                                 {TouchPhase::Moved, {20, 40}},
                                 {TouchPhase::Moved, {30, 60}},
                                 {TouchPhase::Ended, {30, 60}}};
  EXPECT_EQ(frames, expected);
}

TEST(ScriptedInputTest, ASkippedFrameLosesNothingAndKeepsTheOrder) {
  ScriptedInput script;
  // The events are added out of frame order on purpose: the touch must come down on frame 1 before
  // it moves on frame 2, though the first line added belongs to frame 2.
  script.At(2, KeyEvent{Key::W, true});
  script.At(1, TouchEvent{TouchEvent::Kind::Down, 0, {1, 1}});
  script.At(2, TouchEvent{TouchEvent::Kind::Move, 0, {5, 1}});
  script.At(2, KeyEvent{Key::W, false});
  InputState state;
  script.Feed(0, state);
  state.BeginFrame();
  EXPECT_TRUE(state.touches().empty());
  // Feed delivers everything due up to the given frame, not just the events of that frame.
  script.Feed(5, state);  // frames 1 and 2 were never fed on their own
  state.BeginFrame();
  EXPECT_EQ(state.touches()[0].phase, TouchPhase::Began);
  EXPECT_TRUE(state.keyPressed(Key::W));
  EXPECT_TRUE(state.keyReleased(Key::W));  // down before up, as added
  // Down and move were fed together, but the touch shows one phase per frame, so the move appears
  // only now.
  state.BeginFrame();
  EXPECT_EQ(state.touches()[0].phase, TouchPhase::Moved);
}

TEST(ScriptedInputTest, PressHoldsAKeyForOneFrame) {
  ScriptedInput script;
  // The key goes down on frame 1 and up on frame 2, which makes held true for frame 1 alone.
  script.Press(1, Key::Escape);
  InputState state;
  std::vector<bool> pressed, held;
  for (int64_t f = 0; f < 3; ++f) {
    script.Feed(f, state);
    state.BeginFrame();
    pressed.push_back(state.keyPressed(Key::Escape));
    held.push_back(state.keyHeld(Key::Escape));
  }
  EXPECT_EQ(pressed, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(held, (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace sw
