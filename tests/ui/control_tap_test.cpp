/*
 * Checks tapping a control by its object name and the list of elements the UI would draw. A
 * successful TapControl queues touches in the input script, and the frames run afterwards deliver
 * them like a real finger. The draw list is a snapshot, so it has to be built again after a frame
 * to show a new state.
 */
#include "platform/ui/control_tap.h"

#include <gmock/gmock.h>

#include "platform/ui/ui_draw_list.h"
#include "ui_fixture.h"

namespace sw::test {
namespace {

using ::testing::ElementsAre;

class ControlTapTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Load("menu");
  }
};

TEST_F(ControlTapTest, AControlIsPressedByNameThroughTheTouchPath) {
  ASSERT_TRUE(TapControl("Play"));
  EXPECT_TRUE(Recorder::log.empty()) << "the finger comes down in the next frame";
  // The press lands in the first frame, the release and its click in the second.
  engine->RunFrames(2);
  EXPECT_THAT(Recorder::log, ElementsAre("down:Play", "click:Play"));
}

TEST_F(ControlTapTest, MissingHiddenOrCoveredControlsCannotBeTapped) {
  EXPECT_FALSE(TapControl("Nothing"));
  EXPECT_FALSE(TapControl("Close")) << "its panel is hidden";
  // The panel is picked as child 4 of the canvas, so these tests depend on the order of children
  // in the menu scene.
  GameObject& panel = GameObject::Find("Canvas")->transform().GetChild(4)->gameObject();
  panel.SetActive(true);
  EXPECT_FALSE(TapControl("Play")) << "the panel covers it";
  EXPECT_TRUE(ControlCentre("Close").has_value());
  // A refused tap must leave nothing queued for later frames.
  EXPECT_TRUE(Input::script().empty());
}

TEST_F(ControlTapTest, TheDrawListShowsEveryElementInOrderWithItsStateAndPixelSize) {
  UiDrawList list = BuildUiDrawList();
  std::vector<std::string> order;
  for (const auto& item : list.items)
    order.push_back(item.source->gameObject().name());
  // The empty typed text draws nothing; the hidden panel neither.
  EXPECT_THAT(order, ElementsAre("Background", "Play", "Caption", "Locked", "Name", "Hint"));

  const UiDrawItem* caption = list.FindLabel("PLAY");
  ASSERT_NE(caption, nullptr);
  // 60 * 2/3 = 40 pixels.
  EXPECT_FLOAT_EQ(caption->fontSize, 40) << "60 units at 2/3 of a pixel each";
  EXPECT_FLOAT_EQ(list.items[3].color.a, 0.5f) << "the locked button is dimmed";

  // Queues a press without a release, so the button is still held when the list is rebuilt.
  Input::script().At(engine->time().frameCount + 1,
                     TouchEvent{TouchEvent::Kind::Down, 0, ControlCentre("Play").value()});
  engine->Frame();
  Color held = BuildUiDrawList().items[1].color;
  EXPECT_LT(held.g, list.items[1].color.g) << "a held button is drawn darker";
}

}  // namespace
}  // namespace sw::test
