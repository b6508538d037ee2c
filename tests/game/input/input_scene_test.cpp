/*
 * Loads the "input" scene and follows its settings from the data to the stick: the components must
 * be on their objects, the InputManager must hold the values from the scene, and a drag must come
 * out scaled and capped by them.
 */
#include <gtest/gtest.h>

#include "game/input/input_context.h"
#include "game/input/input_manager.h"
#include "game/input/swipe_screen.h"
#include "game/input/touch_system.h"
#include "input_fixture.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "support/expected_assertions.h"

namespace stackway {
namespace {

using test::InputTest;

TEST_F(InputTest, TheInputComponentsLoadFromSceneDataWithTheirSettings) {
  ASSERT_TRUE(Succeeded(engine->LoadSceneNow("input")));
  EXPECT_NE(sw::GameObject::Find("Touch")->GetComponent<TouchSystem>(), nullptr);
  EXPECT_NE(sw::GameObject::Find("SwipeHint")->GetComponent<SwipeScreen>(), nullptr);
  ASSERT_TRUE(sw::SceneService<InputContext>().input);
  EXPECT_EQ(sw::SceneService<InputContext>().input->dirMax, 2);
  EXPECT_EQ(sw::SceneService<InputContext>().input->screenMult, 5);

  // Loaded settings drive the stick: 5 / (1280 * 0.5625) per pixel, capped at 2.
  Next(Kind::Down, {100, 100});
  // 144 pixels times 5 / 720 is 1; the 900 pixels of the next move would make 6.25 and stop at 2.
  Next(Kind::Move, {244, 100});
  EXPECT_NEAR(sw::SceneService<InputContext>().input->dir.x, 1, 1e-4f);
  Next(Kind::Move, {1000, 100});
  EXPECT_NEAR(sw::SceneService<InputContext>().input->dir.x, 2, 1e-4f);
}

}  // namespace
}  // namespace stackway
