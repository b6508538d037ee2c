/*
 * Checks the static Input and Screen readers that game code calls. Each test queues events on
 * Input::state(), calls BeginFrame to make them visible and then reads them through the static
 * functions. Since that state outlives a test, the fixture resets it on both sides.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include "platform/engine/log.h"

namespace sw {
namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    Debug::SetEcho(false);
    // Earlier log lines would spoil the test that counts exactly one captured line.
    Debug::ClearCapture();
  }
  void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, RawAxesFollowArrowsAndLetters) {
  struct Case {
    std::vector<Key> held;
    float horizontal, vertical;
  };
  // Arrows and letters drive the same axes, and two keys for one direction do not add up:
  // LeftArrow with A gives -1, not -2.
  const std::vector<Case> cases = {
      {{}, 0, 0},
      {{Key::RightArrow}, 1, 0},
      {{Key::A}, -1, 0},
      {{Key::LeftArrow, Key::D}, 0, 0},  // opposite keys cancel
      {{Key::LeftArrow, Key::A}, -1, 0},
      {{Key::W, Key::RightArrow}, 1, 1},
      {{Key::S, Key::DownArrow}, 0, -1},
      {{Key::UpArrow, Key::S}, 0, 0},
  };
  for (const Case& c : cases) {
    // Keys held by the previous case would otherwise still count in this one.
    Input::Reset();
    for (Key k : c.held)
      Input::state().KeyChange(k, true);
    Input::state().BeginFrame();
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal) << ::testing::PrintToString(c.held);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical) << ::testing::PrintToString(c.held);
  }
}

TEST_F(InputTest, UnknownAxisReadsZeroAndIsReportedOnce) {
  EXPECT_EQ(Input::GetAxisRaw("Jump"), 0);
  EXPECT_EQ(Input::GetAxisRaw("Jump"), 0);
  // Two reads of the same unknown name must leave a single line, so code that polls it each frame
  // does not flood the log.
  auto lines = Debug::Captured();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("'Jump'"), std::string::npos);
}

TEST_F(InputTest, TouchesAreReadByIndexAndAWrongIndexIsNamed) {
  Input::state().TouchDown(4, {10, 10});
  Input::state().TouchDown(9, {20, 10});
  Input::state().BeginFrame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 9);
  // Caught by hand because the message is checked too: it must give the index asked for and the
  // number of touches. With two touches, index 2 is the first invalid one.
  try {
    (void)Input::GetTouch(2);
    FAIL() << "expected out_of_range";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("no touch 2 (2 on the screen)"), std::string::npos);
  }
  EXPECT_THROW((void)Input::GetTouch(-1), std::out_of_range);
}

TEST_F(InputTest, BackKeyMouseAndScreenReadTheFrame) {
  Input::state().KeyChange(Key::Escape, true);
  Input::state().MouseMove({12, 34});
  Input::state().MouseButtonChange(MouseButton::Left, true);
  Input::state().ScreenSize(1080, 1920);
  Input::state().BeginFrame();
  EXPECT_TRUE(Input::backKeyDown());
  EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
  EXPECT_EQ(Input::mousePosition(), Vector3(12, 34, 0));
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  // No event arrives before this frame, so the down readings lapse while the held ones stay true.
  Input::state().BeginFrame();
  EXPECT_FALSE(Input::backKeyDown());
  EXPECT_TRUE(Input::GetKey(Key::Escape));
  EXPECT_TRUE(Input::GetMouseButton(MouseButton::Left));
}

}  // namespace
}  // namespace sw
