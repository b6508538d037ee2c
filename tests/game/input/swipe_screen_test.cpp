/*
 * Exercises the two ways in which the swipe hint goes away: a touch down, or 5.5 seconds of play
 * time after it was first active. The touch arrives through the scene's InputContext, where
 * TouchSystem raises touchDown and SwipeScreen listens. Time passes by running frames, so its
 * length is exact and nothing waits.
 */
#include "game/input/swipe_screen.h"

#include "game/input/input_context.h"
#include "game/input/touch_system.h"
#include "input_fixture.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace stackway {
namespace {

using test::InputTest;

// A level with its touch source and the swipe hint; frames of 0.02 s.
class SwipeScreenTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    sw::GameObject::Create("Touch")->AddComponent<TouchSystem>();
    hint = sw::GameObject::Create("SwipeHint");
    hint->AddComponent<SwipeScreen>();
  }
  // Adding a half rounds to the nearest frame, so a quotient just below 270 still runs 270 frames
  // for 5.4 seconds.
  void RunSeconds(float seconds) { engine->RunFrames(int(seconds / 0.02f + 0.5f)); }

  sw::GameObject* hint = nullptr;
};

TEST_F(SwipeScreenTest, HidesAtTheFirstTouchDown) {
  RunSeconds(1);
  EXPECT_TRUE(hint->activeSelf());
  Next(Kind::Down, {360, 640});
  EXPECT_FALSE(hint->activeSelf());
  Next(Kind::Up, {360, 640});
  Next(Kind::Down, {360, 640});  // hiding the hidden hint again changes nothing
  EXPECT_FALSE(hint->activeSelf());
}

TEST_F(SwipeScreenTest, HidesItself5Point5SecondsAfterItWasFirstShown) {
  // Done before any frame has run, so the two seconds below must not count towards the 5.5.
  hint->SetActive(false);
  RunSeconds(2);  // not shown yet: not started
  hint->SetActive(true);
  RunSeconds(5.4f);
  EXPECT_TRUE(hint->activeSelf());
  RunSeconds(0.2f);
  EXPECT_FALSE(hint->activeSelf());
}

TEST_F(SwipeScreenTest, WhilePlayIsFrozenOnlyATouchHidesIt) {
  // The frames cover more than 5.5 seconds, but with a scale of 0 play time does not advance.
  sw::Time::timeScale(0);
  RunSeconds(8);
  EXPECT_TRUE(hint->activeSelf());
  Next(Kind::Down, {100, 100});
  EXPECT_FALSE(hint->activeSelf());
}

TEST_F(SwipeScreenTest, TakesItsHandlerAwayWhenDestroyed) {
  const sw::Event<TouchSystem>& touchDown = sw::SceneService<InputContext>().touchDown;
  const size_t before = touchDown.size();
  // The handler is added in the first frame, not by AddComponent, which is why the count was taken
  // before it.
  Next();
  EXPECT_EQ(touchDown.size(), before + 1);
  sw::Destroy(hint);
  Next();
  EXPECT_EQ(touchDown.size(), before);
}

}  // namespace
}  // namespace stackway
