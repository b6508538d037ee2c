/*
 * Plays scripted touches against the "menu" scene and compares the hook names gathered in
 * Recorder::log with the expected order. Touches come from TapAt or are queued in Input::script()
 * for a coming frame, and take effect as the engine runs its frames. The log keeps growing through
 * a test, so a later expectation repeats the entries already seen.
 */
#include "platform/ui/event_system.h"

#include <gmock/gmock.h>

#include "platform/ui/button.h"
#include "platform/ui/pointer_over_control.h"
#include "support/expected_assertions.h"
#include "ui_fixture.h"

namespace sw::test {
namespace {

using ::testing::ElementsAre;

constexpr Vector2 kPlay{360, 640};
constexpr Vector2 kPlayCaption{200, 600};  // inside Play, on its caption's rectangle
constexpr Vector2 kLocked{360, 256};
constexpr Vector2 kClose{360, 1024};
constexpr Vector2 kEmpty{50, 900};

class EventSystemTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Load("menu");
  }
};

TEST_F(EventSystemTest, ATapClicksOnReleaseWithTheButtonSelectedWhileItsHooksRun) {
  // The press falls in the next frame and the release in the one after, so each Frame() below
  // shows one half of the tap.
  Input::script().Tap(engine->time().frameCount + 1, kPlay);
  engine->Frame();
  EXPECT_THAT(Recorder::log, ElementsAre("down:Play")) << "the press reaches the button's object";
  EXPECT_TRUE(GameObject::Find("Play")->GetComponent<Button>()->pressed());
  engine->Frame();
  EXPECT_THAT(Recorder::log, ElementsAre("down:Play", "click:Play"));
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr) << "selected only while it runs";
  EXPECT_FALSE(GameObject::Find("Play")->GetComponent<Button>()->pressed());
}

TEST_F(EventSystemTest, AFingerThatSlidesOffBeforeLiftingDoesNotClick) {
  Input::script().Drag(engine->time().frameCount + 1, kPlay, kEmpty, 3);
  // Enough frames for the finger to lift as well; the missing click then comes from where it
  // lifted, not from a drag still under way.
  engine->RunFrames(6);
  EXPECT_THAT(Recorder::log, ElementsAre("down:Play"));
}

TEST_F(EventSystemTest, ALabelOnAButtonLetsThePressThroughToIt) {
  TapAt(kPlayCaption);
  EXPECT_THAT(Recorder::log, ElementsAre("down:Play", "click:Play"));
}

TEST_F(EventSystemTest, ANonInteractableButtonIgnoresPressesButStillCoversWhatIsBelow) {
  TapAt(kLocked);
  EXPECT_TRUE(Recorder::log.empty());
  EXPECT_TRUE(PointerOverControl::IsOver(kLocked)) << "the joystick leaves the finger alone";
  EXPECT_FALSE(PointerOverControl::IsOver(kEmpty)) << "a backdrop that catches nothing";
}

TEST_F(EventSystemTest, AShownPanelCoversTheMenuAndHidingItUncoversIt) {
  // The panel is found by its place among the Canvas's children, so adding or reordering children
  // in the scene can make this pick another object.
  GameObject& panel = GameObject::Find("Canvas")->transform().GetChild(4)->gameObject();
  panel.SetActive(true);
  // This tap must leave no entry: "close" alone in the log shows that Play got nothing while the
  // panel was up.
  TapAt(kPlay);
  TapAt(kClose);
  EXPECT_THAT(Recorder::log, ElementsAre("close"));
  panel.SetActive(false);
  TapAt(kPlay);
  EXPECT_THAT(Recorder::log, ElementsAre("close", "down:Play", "click:Play"));
}

TEST_F(EventSystemTest, TwoFingersEachHoldTheirOwnButton) {
  Button* play = GameObject::Find("Play")->GetComponent<Button>();
  int64_t f = engine->time().frameCount + 1;
  Input::script().At(f, TouchEvent{TouchEvent::Kind::Down, 1, kPlay});
  Input::script().At(f, TouchEvent{TouchEvent::Kind::Down, 2, kPlay});
  Input::script().At(f + 1, TouchEvent{TouchEvent::Kind::Cancel, 1, kPlay});
  Input::script().At(f + 2, TouchEvent{TouchEvent::Kind::Up, 2, kPlay});
  // Runs frames f and f + 1, so both presses and the cancel are in; finger 2 lifts only in the
  // third frame.
  engine->RunFrames(2);
  EXPECT_TRUE(play->pressed()) << "finger 2 still holds it";
  engine->Frame();
  EXPECT_THAT(Recorder::log, ElementsAre("down:Play", "down:Play", "click:Play"))
      << "the cancelled finger does not click";
}

TEST_F(EventSystemTest, ASceneLoadForgetsPressesInProgress) {
  Input::script().At(engine->time().frameCount + 1, TouchEvent{TouchEvent::Kind::Down, 0, kPlay});
  engine->Frame();
  ASSERT_TRUE(Succeeded(engine->LoadSceneNow("menu")));
  // The frame number is read again because a frame and a load have passed since the press was
  // queued.
  Input::script().At(engine->time().frameCount + 1, TouchEvent{TouchEvent::Kind::Up, 0, kPlay});
  engine->RunFrames(2);
  EXPECT_THAT(Recorder::log, ElementsAre("down:Play")) << "the new scene's button was never held";
}

}  // namespace
}  // namespace sw::test
