/*
 * Loads a scene holding a joystick, checks the radius read from its data, then plays a scripted
 * drag through the input and UI systems to check the axis value.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/ui/joystick.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_types.h"
#include "support/expected_assertions.h"

namespace sw {
namespace {

TEST(UiSceneTest, AJoystickLoadsFromSceneDataWithItsRadius) {
  Debug::SetEcho(false);
  Input::Reset();
  RegisterUiControlTypes();
  EngineOptions o;
  o.contentDir = UI_FIXTURES;
  Engine engine(o);
  engine.Install<InputSystem>();
  engine.Install<UiSystem>();
  ASSERT_TRUE(Succeeded(engine.LoadSceneNow("stick")));
  Joystick* stick = Joystick::instance();
  ASSERT_NE(stick, nullptr);
  EXPECT_EQ(stick->radius, 80);

  // The drag moves 40 to the right, and 40 over the radius of 80 gives the 0.5 expected below.
  Input::script().Drag(1, {300, 300}, {340, 300}, 1);
  engine.RunFrames(2);
  EXPECT_FLOAT_EQ(stick->Horizontal(), 0.5f);
  Input::Reset();
}

}  // namespace
}  // namespace sw
