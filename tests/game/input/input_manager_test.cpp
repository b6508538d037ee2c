/*
 * Feeds scripted touch, key and mouse events to an InputManager and reads back its stick: dir,
 * deltaDir and the three touch flags. A pointer that goes down away from any registered control
 * becomes the tracked one, and its offset from that starting point, scaled by the screen height
 * and capped, is dir; while nothing is tracked the keyboard supplies dir. Each Next() runs one
 * frame, so the checks after it see the result of the events just passed in. The settings given to
 * Application::Start decide between touch and mouse.
 */
#include "game/input/input_manager.h"

#include "game/input/input_context.h"
#include "input_fixture.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/sdk/application.h"
#include "platform/ui/pointer_over_control.h"

namespace stackway {
namespace {

using sw::Key;
using sw::Vector2;
using test::InputTest;

// One InputManager with the default settings, on a phone (touch input) unless a test says
// otherwise.
class InputManTest : public InputTest {
 protected:
  // The base set-up goes first, because it builds the engine and registers the input types before
  // the component is added.
  void SetUp() override {
    InputTest::SetUp();
    sw::Application::Start(INPUT_FIXTURES, "");  // no settings: Android
    man = sw::GameObject::Create("Input")->AddComponent<InputManager>();
  }
  // The desktop test starts the application with other settings, so the phone ones are put back
  // for whichever test runs next.
  void TearDown() override {
    sw::Application::Start(INPUT_FIXTURES, "");
    InputTest::TearDown();
  }
  // Failures would otherwise all point at the two lines in this helper; the trace tells which step
  // called it.
  void ExpectDir(Vector2 expected, const char* where) {
    SCOPED_TRACE(where);
    EXPECT_NEAR(man->dir.x, expected.x, 1e-4f);
    EXPECT_NEAR(man->dir.y, expected.y, 1e-4f);
  }
  // Inside the class this name hides the type Key, so the parameter is written sw::Key.
  // Key::RightArrow still works in the tests, as a name before :: is not looked up among
  // functions.
  void Key(sw::Key key, bool down) { Next({sw::KeyEvent{key, down}}); }

  InputManager* man = nullptr;
};

TEST_F(InputManTest, TheDragIsScaledToTheScreenHeightAndCappedInItsDirection) {
  struct Case {
    int screenHeight;
    Vector2 offset;
    Vector2 dir;
  };
  // One unit of dir is 5.625 % of the height, which is 72 pixels at 1280 and 108 at 1920. The last
  // offset gives about (41.7, 55.6), length 69.4, and shortening that to 4 keeps the 3:4 ratio.
  const Case cases[] = {
      {1280, {72, 0}, {1, 0}},  // 5.625 % of the height: length 1
      {1280, {0, -144}, {0, -2}},
      {1280, {288, 0}, {4, 0}},           // 22.5 %: the cap
      {1920, {0, 108}, {0, 1}},           // same share of a taller screen: same length
      {1280, {3000, 4000}, {2.4f, 3.2f}}  // far beyond the cap: length 4, same direction
  };
  for (const Case& c : cases) {
    Next({sw::ScreenSizeEvent{720, c.screenHeight}});
    Next(Kind::Down, {360, 600});
    Next(Kind::Move, Vector2(360, 600) + c.offset);
    ExpectDir(c.dir, ("height " + std::to_string(c.screenHeight)).c_str());
    EXPECT_LE(man->dir.magnitude(), man->dirMax + 1e-4f);
    // The lift ends the tracking, so the next case measures from its own Down and not from this
    // one.
    Next(Kind::Up, Vector2(360, 600) + c.offset);
  }
}

TEST_F(InputManTest, FlagsAndDeltaOnTheFramesWhereTrackingBeginsMovesAndEnds) {
  // The key stays held for the whole test, which gives the first touch frame a direction to drop
  // from and the last one a direction to return to.
  Key(Key::RightArrow, true);
  ExpectDir({4, 0}, "keyboard");
  EXPECT_EQ(man->deltaDir, Vector2::zero());

  Next(Kind::Down, {100, 100});  // begins: dir from the centre is 0, so delta = 0 - (4, 0)
  EXPECT_TRUE(man->isTouchDown);
  EXPECT_TRUE(man->isTouching);
  EXPECT_FALSE(man->isTouchUp);
  ExpectDir({0, 0}, "began");
  EXPECT_EQ(man->deltaDir, Vector2(-4, 0));

  Next(Kind::Move, {100, 172});
  EXPECT_FALSE(man->isTouchDown);
  EXPECT_TRUE(man->isTouching);
  EXPECT_NEAR(man->deltaDir.y, 1, 1e-4f);
  // 300 pixels would be a length of 4.17, so dir.y stops at 4 and the change from the previous 1
  // is 3.
  Next(Kind::Move, {100, 400});
  EXPECT_NEAR(man->deltaDir.y, 3, 1e-4f);  // capped at 4

  Next(Kind::Up, {100, 400});  // ends: the keyboard takes over again, delta is 0
  EXPECT_TRUE(man->isTouchUp);
  EXPECT_FALSE(man->isTouching);
  EXPECT_FALSE(man->isTouchDown);
  ExpectDir({4, 0}, "ended");
  EXPECT_EQ(man->deltaDir, Vector2::zero());

  Next();
  EXPECT_FALSE(man->isTouchUp);
}

TEST_F(InputManTest, KeyboardGivesAUnitDirectionTimesTheCap) {
  struct Case {
    std::vector<sw::Key> keys;
    Vector2 dir;
  };
  const float d = 4 / std::sqrt(2.0f);
  const Case cases[] = {
      {{}, {0, 0}},
      {{Key::D}, {4, 0}},
      {{Key::RightArrow, Key::UpArrow}, {d, d}},  // diagonal: length 4, not 5.66
      {{Key::A, Key::S}, {-d, -d}},
      {{Key::LeftArrow, Key::RightArrow, Key::W}, {0, 4}},  // opposite keys cancel
  };
  for (const Case& c : cases) {
    // The keys are set on the input state directly and read by the frame that follows. They are
    // released before the closing frame so that the next case starts with none held.
    for (sw::Key k : c.keys)
      sw::Input::state().KeyChange(k, true);
    Next();
    ExpectDir(c.dir, "keys held");
    EXPECT_FALSE(man->isTouching);
    for (sw::Key k : c.keys)
      sw::Input::state().KeyChange(k, false);
    Next();
  }
}

TEST_F(InputManTest, ATouchThatBeginsOnAControlIsNotTracked) {
  // Only the address of this variable matters: it identifies the control, and the same address is
  // needed to unregister it before the variable goes out of scope.
  int button = 0;
  sw::PointerOverControl::Register(&button, [](Vector2 p) { return p.y < 100; });
  Next(Kind::Down, {360, 50}, 0);
  // Leaving the control does not start the tracking; the position of the Down decides.
  Next(Kind::Move, {360, 300}, 0);
  EXPECT_FALSE(man->isTouching);
  ExpectDir({0, 0}, "on the button");

  Next(Kind::Down, {200, 500}, 1);  // outside, while nothing is tracked
  Next(Kind::Move, {272, 500}, 1);
  EXPECT_TRUE(man->isTouching);
  ExpectDir({1, 0}, "outside");
  sw::PointerOverControl::Unregister(&button);
}

TEST_F(InputManTest, AnotherFingerCannotTakeOverButItsLiftEndsTheTracking) {
  Next(Kind::Down, {100, 100}, 0);
  Next(Kind::Down, {500, 500}, 1);  // ignored: finger 0 is tracked
  Next(Kind::Move, {100, 172}, 0);
  ExpectDir({0, 1}, "finger 0");
  Next(Kind::Move, {600, 500}, 1);
  ExpectDir({0, 1}, "finger 1 moved");
  Next(Kind::Up, {600, 500}, 1);
  EXPECT_TRUE(man->isTouchUp);
  EXPECT_FALSE(man->isTouching);
  ExpectDir({0, 0}, "finger 1 lifted");
  // Were finger 0 still tracked, its 144 pixels would give (0, 2).
  Next(Kind::Move, {100, 244}, 0);  // finger 0 still down, but no longer tracked
  ExpectDir({0, 0}, "untracked");
}

TEST_F(InputManTest, ATrackedFingerThatVanishesHoldsTheStickStill) {
  Next(Kind::Down, {100, 100}, 2);
  Next(Kind::Move, {172, 100}, 2);
  ExpectDir({1, 0}, "tracked");
  // The manager is not told that finger 2 is gone, so it goes on tracking a finger it can no
  // longer find and reports a zero direction.
  sw::Input::Reset();  // the platform drops the finger without an ended phase
  Next();
  EXPECT_TRUE(man->isTouching);
  ExpectDir({0, 0}, "vanished");
  Next(Kind::Down, {300, 300}, 5);
  ExpectDir({0, 0}, "another finger");
  // Finger 5 could not steer, but its lift releases the tracking that finger 2 left behind.
  Next(Kind::Up, {300, 300}, 5);
  EXPECT_TRUE(man->isTouchUp);
}

TEST_F(InputManTest, OffThePhoneTheLeftMouseButtonIsTheStick) {
  sw::Application::Start(INPUT_FIXTURES "/desktop", "");
  // The fixture's manager stays in the scene, but the new one takes its place in InputContext, and
  // man is pointed at it for the checks and helpers.
  man = sw::GameObject::Create("DesktopInput")->AddComponent<InputManager>();
  EXPECT_EQ(sw::SceneService<InputContext>().input.get(), man);
  // The move comes before the press in the same frame, so the drag begins at (200, 200) and the 72
  // pixels down to y = 128 make -1.
  Next({sw::MouseMoveEvent{{200, 200}}, sw::MouseButtonEvent{sw::MouseButton::Left, true}});
  EXPECT_TRUE(man->isTouchDown);
  Next({sw::MouseMoveEvent{{200, 128}}});
  ExpectDir({0, -1}, "mouse drag");
  EXPECT_EQ(man->GetTouchPos(), Vector2(200, 128));
  Next({sw::MouseButtonEvent{sw::MouseButton::Left, false}});
  EXPECT_TRUE(man->isTouchUp);
  ExpectDir({0, 0}, "released");

  int button = 0;
  // The mouse still rests at x = 200, inside this control, so the press below must not begin a
  // drag.
  sw::PointerOverControl::Register(&button, [](Vector2 p) { return p.x < 300; });
  EXPECT_TRUE(man->IsPointerOverUIObject(7));  // off the phone: the mouse, whatever the id
  Next({sw::MouseButtonEvent{sw::MouseButton::Left, true}});
  EXPECT_FALSE(man->isTouching);
  sw::PointerOverControl::Unregister(&button);
}

}  // namespace
}  // namespace stackway
