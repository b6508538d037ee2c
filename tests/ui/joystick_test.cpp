#include "platform/ui/joystick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_over_control.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace sw {
namespace {

using Kind = TouchEvent::Kind;

// An engine with input and UI, a joystick of radius 100 and a script that starts at frame 1.
class JoystickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    Input::Reset();
    engine_ = std::make_unique<Engine>();
    engine_->Install<InputSystem>();
    engine_->Install<UiSystem>();
    stick_ = GameObject::Create("Stick")->AddComponent<Joystick>();
    stick_->radius = 100;
  }
  void TearDown() override {
    engine_.reset();
    Input::Reset();
  }

  // Queues a finger event for the next frame and runs it.
  void Next(Kind kind, Vector2 position, int finger = 0) {
    Input::script().At(Time::frameCount() + 1, TouchEvent{kind, finger, position});
    engine_->Frame();
  }
  void ExpectValue(Vector2 expected) {
    EXPECT_NEAR(stick_->Horizontal(), expected.x, 1e-5f);
    EXPECT_NEAR(stick_->Vertical(), expected.y, 1e-5f);
  }

  std::unique_ptr<Engine> engine_;
  Joystick* stick_ = nullptr;
};

TEST_F(JoystickTest, AtRestItIsHiddenAndReportsZero) {
  engine_->RunFrames(2);
  EXPECT_EQ(Joystick::instance(), stick_);
  EXPECT_FALSE(stick_->visible());
  ExpectValue({0, 0});
}

TEST_F(JoystickTest, AppearsWhereTheFingerGoesDownAndReportsItsOffset) {
  Next(Kind::Down, {300, 400});
  EXPECT_TRUE(stick_->visible());
  EXPECT_EQ(stick_->baseCenter(), Vector2(300, 400));
  EXPECT_EQ(stick_->knobPosition(), Vector2(300, 400));
  ExpectValue({0, 0});

  struct Case {
    Vector2 finger;
    Vector2 value;
  };
  const Case cases[] = {
      {{350, 400}, {0.5f, 0}},      // inside
      {{300, 300}, {0, -1}},        // on the edge, downwards
      {{240, 480}, {-0.6f, 0.8f}},  // on the edge, diagonal
      {{600, 800}, {0.6f, 0.8f}},   // far beyond the edge: held at it, same direction
  };
  for (const Case& c : cases) {
    Next(Kind::Move, c.finger);
    SCOPED_TRACE(testing::Message() << "finger at " << c.finger);
    ExpectValue(c.value);
    EXPECT_NEAR(stick_->knobPosition().x, 300 + c.value.x * 100, 1e-3f);
    EXPECT_NEAR(stick_->knobPosition().y, 400 + c.value.y * 100, 1e-3f);
  }
  EXPECT_EQ(stick_->baseCenter(), Vector2(300, 400));  // the base stays where the finger went down

  Next(Kind::Up, {600, 800});
  EXPECT_FALSE(stick_->visible());
  ExpectValue({0, 0});
}

TEST_F(JoystickTest, FollowsOnlyTheFingerThatBroughtItOut) {
  Next(Kind::Down, {300, 400}, 3);
  Next(Kind::Down, {100, 100}, 5);  // a second finger is ignored
  EXPECT_EQ(stick_->baseCenter(), Vector2(300, 400));
  Next(Kind::Move, {100, 200}, 5);
  ExpectValue({0, 0});
  Next(Kind::Move, {300, 450}, 3);
  ExpectValue({0, 0.5f});

  // Its finger lifts while the other stays: the other carries on from where it is, at rest.
  Next(Kind::Up, {300, 450}, 3);
  EXPECT_TRUE(stick_->visible());
  EXPECT_EQ(stick_->baseCenter(), Vector2(100, 200));
  ExpectValue({0, 0});
  Next(Kind::Move, {150, 250}, 5);
  ExpectValue({0.5f, 0.5f});

  Next(Kind::Up, {150, 250}, 5);  // the last finger lifts: back to rest
  EXPECT_FALSE(stick_->visible());
  Next(Kind::Down, {500, 500}, 7);  // a new finger brings it out again
  EXPECT_TRUE(stick_->visible());
  EXPECT_EQ(stick_->baseCenter(), Vector2(500, 500));
}

TEST_F(JoystickTest, AFingerLeftOnAControlDoesNotTakeTheStickOver) {
  int button = 0;
  PointerOverControl::Register(&button, [](Vector2 p) { return p.x < 100 && p.y < 100; });
  Next(Kind::Down, {300, 400}, 1);
  Next(Kind::Down, {50, 50}, 2);  // holds a button
  Next(Kind::Up, {300, 400}, 1);
  EXPECT_FALSE(stick_->visible());
  PointerOverControl::Unregister(&button);
}

// A thumb held still trembles: offsets inside the dead zone (8 px of the radius 100) move nothing,
// and once the stick was pushed, coming back inside keeps the last direction.
TEST_F(JoystickTest, ATremblingThumbKeepsTheLastDirection) {
  Next(Kind::Down, {300, 400});
  struct Case {
    Vector2 finger;
    Vector2 value;
  };
  const Case cases[] = {
      {{302, 401}, {0, 0}},      // tremor around the press point: no direction yet
      {{299, 397}, {0, 0}},      //
      {{297, 402}, {0, 0}},      // 3.6 px
      {{350, 400}, {0.5f, 0}},   // a real push
      {{303, 399}, {0.5f, 0}},   // back near the centre: the last direction stays
      {{298, 402}, {0.5f, 0}},   //
      {{300, 390}, {0, -0.1f}},  // just past the dead zone: a new direction
  };
  for (const Case& c : cases) {
    Next(Kind::Move, c.finger);
    SCOPED_TRACE(testing::Message() << "finger at " << c.finger);
    ExpectValue(c.value);
  }
}

TEST_F(JoystickTest, ACancelledFingerLeavesItAtRest) {
  Next(Kind::Down, {300, 400});
  Next(Kind::Move, {380, 400});
  Next(Kind::Cancel, {});
  EXPECT_FALSE(stick_->visible());
  ExpectValue({0, 0});
}

TEST_F(JoystickTest, ATouchThatBeginsOnAControlIsLeftToIt) {
  int button = 0;
  PointerOverControl::Register(&button, [](Vector2 p) { return p.x < 100 && p.y < 100; });
  Next(Kind::Down, {50, 50});
  Next(Kind::Move, {150, 150});
  EXPECT_FALSE(stick_->visible());
  ExpectValue({0, 0});
  PointerOverControl::Unregister(&button);
}

// With a rectangle of its own the stick comes out only inside it (a screen keeps it off a
// banner so); a finger that went down outside, then slid in, does not take it either.
TEST_F(JoystickTest, WithARectangleItComesOutOnlyInsideIt) {
  auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  stick_->transform().SetParent(&canvas->transform());
  Input::state().ScreenSize(1080, 1920);
  auto* area = stick_->gameObject().AddComponent<RectTransform>();
  area->anchor = {{0, 0}, {1, 1}};
  area->offset = {0, 100};
  area->size = {0, -200};  // the bottom 200 pixels are left out
  struct Case {
    Vector2 finger;
    bool stick;
  };
  const Case cases[] = {
      {{540, 100}, false}, {{540, 199}, false}, {{540, 201}, true}, {{20, 1900}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.finger.x << ", " << c.finger.y);
    Next(Kind::Down, c.finger);
    EXPECT_EQ(stick_->visible(), c.stick);
    Next(Kind::Move, {540, 900});
    EXPECT_EQ(stick_->visible(), c.stick) << "sliding in takes nothing over";
    Next(Kind::Up, {540, 900});
  }
}

// Reads the stick in its frame hook, as the player's car does from its touch handlers.
struct StickReader final : Component {
  std::vector<float> horizontal;
  void OnFrame() override { horizontal.push_back(Joystick::instance()->Horizontal()); }
};

TEST_F(JoystickTest, FrameHooksSeeTheValueOfTheirOwnFrame) {
  auto* reader = GameObject::Create("Reader")->AddComponent<StickReader>();
  Next(Kind::Down, {300, 400});
  Next(Kind::Move, {320, 400});
  Next(Kind::Move, {340, 400});
  Next(Kind::Up, {340, 400});
  ASSERT_EQ(reader->horizontal.size(), 4u);
  EXPECT_FLOAT_EQ(reader->horizontal[0], 0);
  EXPECT_NEAR(reader->horizontal[1], 0.2f, 1e-5f);  // read to a 65536th
  EXPECT_NEAR(reader->horizontal[2], 0.4f, 1e-5f);
  EXPECT_FLOAT_EQ(reader->horizontal[3], 0);
}

TEST_F(JoystickTest, ADisabledStickRestsAndTheLastEnabledOneIsTheInstance) {
  auto* second = GameObject::Create("Second")->AddComponent<Joystick>();
  EXPECT_EQ(Joystick::instance(), second);
  Next(Kind::Down, {300, 400});
  Next(Kind::Move, {350, 400});
  stick_->gameObject().SetActive(false);
  EXPECT_EQ(Joystick::instance(), second);
  ExpectValue({0, 0});
  EXPECT_FALSE(stick_->visible());

  Next(Kind::Move, {400, 400});
  ExpectValue({0, 0});  // a disabled stick takes in nothing
  second->gameObject().SetActive(false);
  stick_->gameObject().SetActive(true);
  EXPECT_EQ(Joystick::instance(), stick_);
}

TEST_F(JoystickTest, ARadiusUnderOnePixelCountsAsOne) {
  stick_->radius = 0;
  Next(Kind::Down, {300, 400});
  Next(Kind::Move, {300, 410});
  ExpectValue({0, 1});
  EXPECT_FLOAT_EQ(stick_->radiusPixels(), 1);
}

// Under a screen-space canvas the radius is in reference pixels (1080 x 1920 fitted to the
// screen), as every other element there; the value of a finger offset keeps its meaning.
TEST_F(JoystickTest, UnderAScreenCanvasTheRadiusFollowsTheInterfaceScale) {
  auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  stick_->transform().SetParent(&canvas->transform());
  struct Case {
    int width, height;
    float pixels;  // radius 100 on the screen
  };
  const Case cases[] = {
      {540, 960, 50},     // the desktop window: half the reference
      {1080, 1920, 100},  // the reference itself
      {2160, 3840, 200},
      {1920, 1080, 56.25f},  // landscape: the height limits the fit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    Input::state().ScreenSize(c.width, c.height);
    Next(Kind::Down, {300, 400});
    EXPECT_FLOAT_EQ(stick_->radiusPixels(), c.pixels);
    Next(Kind::Move, {300 + c.pixels / 2, 400});
    ExpectValue({0.5f, 0});
    EXPECT_NEAR(stick_->knobPosition().x, 300 + c.pixels / 2, 1e-3f);
    Next(Kind::Move, {300, 400 - 3 * c.pixels});
    ExpectValue({0, -1});
    Next(Kind::Up, {300, 400});
    ExpectValue({0, 0});
  }
  canvas->renderMode = RenderMode::WorldSpace;  // a canvas in the scene sets no screen scale
  EXPECT_FLOAT_EQ(stick_->radiusPixels(), 100);
}

// A finger offset planned as a value (in the interface's frame) and put in a screen's pixels, as
// the bot does, reads back as that very value on every screen, to the bit: the pixels' rounding
// of the finger's position must not part one screen's game from another's.
TEST_F(JoystickTest, AValuePlacedOnAnyScreenReadsBackToTheBit) {
  auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  stick_->transform().SetParent(&canvas->transform());
  stick_->radius = 120;
  const Vector2 screens[] = {{390, 844}, {540, 960}, {720, 1280}, {1170, 2532}, {1179, 2556}};
  std::vector<Vector2> planned;
  for (int i = 0; i < 24; ++i) {
    float a = 0.2618f * static_cast<float>(i) + 0.01f;  // every 15 degrees, off the axes
    planned.push_back(Joystick::Read(Vector2{std::cos(a), std::sin(a)} * 0.9f +
                                     Vector2{-std::sin(a), std::cos(a)} * (0.5f / 120)));
  }
  for (Vector2 screen : screens) {
    SCOPED_TRACE(testing::Message() << screen.x << " x " << screen.y);
    Input::state().ScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    const Vector2 press{screen.x * 0.5f, screen.y * 0.3f};
    Next(Kind::Down, press);
    for (Vector2 value : planned) {
      Next(Kind::Move, press + value * stick_->radiusPixels());
      EXPECT_EQ(stick_->value(), value);
    }
    Next(Kind::Up, press);
  }
}

}  // namespace
}  // namespace sw
