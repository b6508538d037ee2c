/*
 * Feeds touch, mouse, key, screen and focus events to an InputState and checks what it reports
 * after BeginFrame takes them in. Touch phases are spread over successive frames, so a tap that
 * arrives whole still shows Began and then Ended, while a button pressed and released between two
 * frames reports both at once. Events come through the named calls or through Push. The order of
 * events and BeginFrame calls matters throughout, and no InputState is shared between tests.
 */
#include "platform/input/input_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace sw {
namespace {

using Phase = TouchPhase;

// The phases of every touch in the frame, in list order.
std::vector<std::pair<int, Phase>> Phases(const InputState& s) {
  std::vector<std::pair<int, Phase>> out;
  for (const Touch& t : s.touches())
    out.emplace_back(t.fingerId, t.phase);
  return out;
}

TEST(InputStateTest, TouchRunsThroughItsPhasesOnePerFrame) {
  InputState s;
  s.TouchDown(3, {10, 20});
  s.BeginFrame();
  ASSERT_EQ(s.touches().size(), 1u);
  EXPECT_EQ(s.touches()[0].phase, Phase::Began);
  EXPECT_EQ(s.touches()[0].position, Vector2(10, 20));
  EXPECT_EQ(s.touches()[0].deltaPosition, Vector2::zero());

  s.BeginFrame();
  EXPECT_EQ(s.touches()[0].phase, Phase::Stationary);

  // Both moves fall in one frame, which shows the last position and a delta measured from the
  // previous frame's (10, 20): 18 - 10 = 8 and 24 - 20 = 4.
  s.TouchMove(3, {15, 20});
  s.TouchMove(3, {18, 24});
  s.BeginFrame();
  EXPECT_EQ(s.touches()[0].phase, Phase::Moved);
  EXPECT_EQ(s.touches()[0].position, Vector2(18, 24));
  EXPECT_EQ(s.touches()[0].deltaPosition, Vector2(8, 4));  // the frame's moves add up

  s.BeginFrame();
  EXPECT_EQ(s.touches()[0].phase, Phase::Stationary);
  EXPECT_EQ(s.touches()[0].deltaPosition, Vector2::zero());

  s.TouchUp(3, {18, 24});
  s.BeginFrame();
  EXPECT_EQ(s.touches()[0].phase, Phase::Ended);
  // A lifted finger stays in the list for its Ended frame, so that readers can see the lift, and
  // leaves at the next BeginFrame.
  s.BeginFrame();
  EXPECT_TRUE(s.touches().empty());
}

TEST(InputStateTest, EventsBetweenTwoFramesStillShowEveryPhase) {
  struct Case {
    const char* name;
    std::vector<TouchEvent> events;
    std::vector<Phase> frames;  // the finger's phase in each following frame
  };
  using K = TouchEvent::Kind;
  const std::vector<Case> cases = {
      {"tap", {{K::Down, 1, {5, 5}}, {K::Up, 1, {5, 5}}}, {Phase::Began, Phase::Ended}},
      {"swipe",
       {{K::Down, 1, {5, 5}}, {K::Move, 1, {9, 5}}, {K::Move, 1, {20, 5}}, {K::Up, 1, {20, 5}}},
       {Phase::Began, Phase::Moved, Phase::Ended}},
      {"cancelled swipe",
       {{K::Down, 1, {5, 5}}, {K::Move, 1, {9, 5}}, {K::Cancel, 1, {}}},
       {Phase::Began, Phase::Moved, Phase::Canceled}},
      {"lift and touch again",
       {{K::Down, 1, {5, 5}}, {K::Up, 1, {5, 5}}, {K::Down, 1, {50, 50}}},
       {Phase::Began, Phase::Ended, Phase::Began}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputState s;
    for (const TouchEvent& e : c.events)
      s.Push(e);
    // No events arrive between these frames, so the later phases come from what the state held
    // back. The swipe's four events fill three frames, because its two moves merge into one Moved.
    for (Phase expected : c.frames) {
      s.BeginFrame();
      // One touch at a time holds even for "lift and touch again": the new Began waits until the
      // Ended frame has passed instead of appearing beside it.
      ASSERT_EQ(s.touches().size(), 1u);
      EXPECT_EQ(s.touches()[0].phase, expected);
    }
    s.BeginFrame();
    // After one more frame an ended or cancelled touch is gone. The case that finishes on Began
    // still has its finger down, so its list is not empty.
    EXPECT_EQ(s.touches().empty(), c.frames.back() != Phase::Began);
  }
}

TEST(InputStateTest, SwipeBetweenFramesKeepsItsStartAndItsWholeMovement) {
  InputState s;
  s.TouchDown(0, {100, 100});
  s.TouchMove(0, {150, 100});
  s.TouchMove(0, {200, 120});
  s.TouchUp(0, {200, 120});
  s.BeginFrame();
  // The first frame shows where the finger came down, although it has already reached (200, 120)
  // by then.
  EXPECT_EQ(s.touches()[0].position, Vector2(100, 100));
  s.BeginFrame();
  // The Moved frame carries both moves together: 200 - 100 = 100 across and 120 - 100 = 20 up the
  // other axis.
  EXPECT_EQ(s.touches()[0].deltaPosition, Vector2(100, 20));
}

TEST(InputStateTest, SecondFingerBecomesTouchZeroWhenTheFirstLifts) {
  InputState s;
  s.TouchDown(0, {1, 1});
  s.BeginFrame();
  s.TouchDown(1, {2, 2});
  s.BeginFrame();
  EXPECT_EQ(Phases(s),
            (std::vector<std::pair<int, Phase>>{{0, Phase::Stationary}, {1, Phase::Began}}));
  s.TouchUp(0, {1, 1});
  s.BeginFrame();
  EXPECT_EQ(Phases(s),
            (std::vector<std::pair<int, Phase>>{{0, Phase::Ended}, {1, Phase::Stationary}}));
  // The Ended entry drops out and finger 1 slides from index 1 to index 0 with its fingerId
  // unchanged, so an index does not identify a finger from frame to frame.
  s.BeginFrame();
  EXPECT_EQ(Phases(s), (std::vector<std::pair<int, Phase>>{{1, Phase::Stationary}}));
}

TEST(InputStateTest, StrayAndEmptyTouchEventsChangeNothing) {
  InputState s;
  s.TouchMove(7, {1, 1});  // never came down
  s.TouchUp(8, {1, 1});
  s.BeginFrame();
  EXPECT_TRUE(s.touches().empty());

  s.TouchDown(0, {4, 4});
  s.BeginFrame();
  s.TouchMove(0, {4, 4});  // no distance: not a move
  s.BeginFrame();
  EXPECT_EQ(s.touches()[0].phase, Phase::Stationary);

  s.TouchDown(0, {9, 4});  // its lift was lost: the finger is simply somewhere else now
  s.BeginFrame();
  // The second down for finger 0 adds no second entry; it counts as a move from (4, 4) to (9, 4),
  // hence the delta of (5, 0).
  ASSERT_EQ(s.touches().size(), 1u);
  EXPECT_EQ(s.touches()[0].phase, Phase::Moved);
  EXPECT_EQ(s.touches()[0].deltaPosition, Vector2(5, 0));
}

TEST(InputStateTest, ButtonsAndKeysReportPressAndReleaseOfTheSameFrame) {
  InputState s;
  s.MouseButtonChange(MouseButton::Left, true);
  s.MouseButtonChange(MouseButton::Left, false);
  s.KeyChange(Key::Escape, true);
  s.KeyChange(Key::Escape, true);  // key repeat
  s.BeginFrame();
  EXPECT_TRUE(s.mousePressed(MouseButton::Left));
  EXPECT_TRUE(s.mouseReleased(MouseButton::Left));
  // Held tells the state after the frame's last event, so it is false here even though the press
  // is reported.
  EXPECT_FALSE(s.mouseHeld(MouseButton::Left));
  EXPECT_TRUE(s.keyPressed(Key::Escape));
  EXPECT_TRUE(s.keyHeld(Key::Escape));

  s.KeyChange(Key::Escape, true);
  s.BeginFrame();
  EXPECT_FALSE(s.keyPressed(Key::Escape));  // a repeat is not a new press
  EXPECT_TRUE(s.keyHeld(Key::Escape));
  // Press and release flags last one frame, so the release seen in the frame before must be gone.
  EXPECT_FALSE(s.mouseReleased(MouseButton::Left));

  s.KeyChange(Key::Escape, false);
  s.BeginFrame();
  EXPECT_TRUE(s.keyReleased(Key::Escape));
  EXPECT_FALSE(s.keyHeld(Key::Escape));
}

TEST(InputStateTest, MouseDrivesTouchZeroOnlyWhenAskedTo) {
  for (bool actsAsTouch : {false, true}) {
    SCOPED_TRACE(actsAsTouch);
    InputState s;
    s.MouseActsAsTouch(actsAsTouch);
    s.MouseMove({30, 40});
    s.MouseMove({30, 41});  // moves with the button up are not touches
    s.MouseButtonChange(MouseButton::Left, true);
    s.BeginFrame();
    EXPECT_EQ(s.mousePosition(), Vector2(30, 41));
    EXPECT_TRUE(s.mouseHeld(MouseButton::Left));
    // With the setting off the mouse still reports its position and buttons, as checked above, but
    // adds no touch.
    if (!actsAsTouch) {
      EXPECT_TRUE(s.touches().empty());
      continue;
    }
    ASSERT_EQ(s.touches().size(), 1u);
    EXPECT_EQ(s.touches()[0].fingerId, kMouseFingerId);
    // The touch starts where the pointer was when the button went down, so the earlier moves leave
    // no trace in it.
    EXPECT_EQ(s.touches()[0].position, Vector2(30, 41));
    s.MouseMove({60, 41});
    s.BeginFrame();
    EXPECT_EQ(s.touches()[0].phase, Phase::Moved);
    EXPECT_EQ(s.touches()[0].deltaPosition, Vector2(30, 0));
    s.MouseButtonChange(MouseButton::Right, true);  // other buttons are no finger
    s.MouseButtonChange(MouseButton::Left, false);
    s.BeginFrame();
    EXPECT_EQ(s.touches()[0].phase, Phase::Ended);
    // The right button went down in this same frame, and the count shows that it added no second
    // touch.
    EXPECT_EQ(s.touches().size(), 1u);
  }
}

TEST(InputStateTest, ScreenSizeChangesAtTheNextFrameAndIgnoresAnEmptyWindow) {
  InputState s;
  EXPECT_EQ(s.screenWidth(), InputState::kDefaultScreenWidth);
  EXPECT_EQ(s.screenHeight(), InputState::kDefaultScreenHeight);
  s.ScreenSize(400, 800);
  // The new size waits for BeginFrame, so the size stays the same for the whole of a frame.
  EXPECT_EQ(s.screenHeight(), InputState::kDefaultScreenHeight);
  s.BeginFrame();
  EXPECT_EQ(s.screenWidth(), 400);
  EXPECT_EQ(s.screenHeight(), 800);
  s.ScreenSize(0, 0);  // a minimised window; the game divides by the height
  s.BeginFrame();
  // The 0 by 0 size is dropped and the last real height stays.
  EXPECT_EQ(s.screenHeight(), 800);
}

// Each departure shows for one frame, however many ways the window reports it.
TEST(InputStateTest, GoingToTheBackgroundShowsForOneFrameEachTime) {
  InputState s;
  struct Step {
    std::vector<bool> inFront;  // the focus events before the frame
    bool went, inBackground;
  };
  // One InputState runs through all the rows, so a row starts from the focus the previous one
  // left. Losing focus twice while already in the background is no new departure. Two departures
  // within one frame, as in {false, true, false} from the front, show as one. In the last row the
  // game returns, leaves and returns again, so the departure is reported although the frame ends
  // in front.
  const Step steps[] = {
      {{}, false, false},
      {{false}, true, true},
      {{}, false, true},
      {{false, false}, false, true},
      {{true}, false, false},
      {{false, true, false}, true, true},
      {{true, false, true}, true, false},
  };
  int frame = 0;
  for (const Step& step : steps) {
    for (bool front : step.inFront)
      s.Push(FocusEvent{front});
    s.BeginFrame();
    ++frame;
    EXPECT_EQ(s.wentToBackground(), step.went) << "frame " << frame;
    EXPECT_EQ(s.inBackground(), step.inBackground) << "frame " << frame;
  }
}

}  // namespace
}  // namespace sw
