/*
 * Runs a whole engine with the input system installed, to check that scripted taps reach a
 * component's OnFrame in the frame they were written for.
 */
#include "platform/input/input_system.h"

#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"

namespace sw {
namespace {

// Notes what the frame's hooks see of finger 0, frame by frame.
struct TouchWatcher final : Component {
  std::vector<std::string> seen;
  void OnFrame() override {
    std::string entry = std::to_string(Time::frameCount()) + ":";
    static const char* const names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    // The phase is used as an index, so the names must stay in the order of TouchPhase's values.
    if (Input::touchCount() > 0) entry += names[int(Input::GetTouch(0).phase)];
    seen.push_back(entry);
  }
};

TEST(InputSystemTest, ScriptedEventsReachTheHooksOfTheirFrame) {
  Debug::SetEcho(false);
  // Input is static state shared by the tests of the process, so it is reset before and after.
  Input::Reset();
  Engine engine;
  engine.Install<InputSystem>();
  auto* watcher = GameObject::Create("Watcher")->AddComponent<TouchWatcher>();
  // Down on frame 2 and held for two frames, so the lift comes on frame 4.
  Input::script().Tap(2, {10, 10}, 2);
  Input::state().KeyChange(Key::Escape, true);  // a backend event between frames
  engine.Frame();
  EXPECT_TRUE(Input::backKeyDown());
  engine.RunFrames(4);
  EXPECT_EQ(watcher->seen,
            (std::vector<std::string>{"1:", "2:Began", "3:Stationary", "4:Ended", "5:"}));
  Input::Reset();
}

}  // namespace
}  // namespace sw
