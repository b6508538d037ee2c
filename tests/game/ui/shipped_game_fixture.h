// The whole game on the shipped content with a fresh data folder, and the steps a screen test
// takes on it: load a scene, tap a control as a finger does.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/runtime/game_runtime.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/input/input.h"
#include "platform/ui/control_tap.h"
#include "support/expected_assertions.h"
#include "support/temp_folder.h"

namespace stackway::test {

class ShippedGameTest : public ::testing::Test {
 protected:
  explicit ShippedGameTest(const std::string& folderPrefix) : folder_(folderPrefix) {}

  void SetUp() override {
    sw::Debug::SetEcho(false);
    sw::Input::Reset();
    RuntimeOptions options;
    options.dataDir = folder_.path().string();
    runtime = std::make_unique<GameRuntime>(options);
  }
  void TearDown() override {
    runtime.reset();
    sw::Input::Reset();
  }

  sw::Engine& engine() { return runtime->engine(); }
  // Loads `scene` now and runs one frame, so everything in it has started.
  void Load(const std::string& scene) {
    ASSERT_TRUE(Succeeded(engine().LoadSceneNow(scene)));
    engine().Frame();
  }
  // Taps the named control and runs the frames of the tap.
  void Tap(const std::string& control) {
    ASSERT_TRUE(sw::TapControl(control)) << control << " cannot be pressed";
    engine().RunFrames(3);
  }

  std::unique_ptr<GameRuntime> runtime;

 private:
  sw::testing::TempFolder folder_;
};

}  // namespace stackway::test
