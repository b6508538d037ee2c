// The whole game in this process on a scratch data folder, for tests of what bad input does to
// a run: the folder can be prepared before the game opens it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app_process.h"
#include "game/runtime/game_runtime.h"
#include "game/ui/application_events.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "support/expected_assertions.h"
#include "support/temp_folder.h"

namespace stackway::testing {

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sw::Debug::SetEcho(false);
    sw::Debug::ClearCapture();
    std::filesystem::create_directories(data());
  }
  void TearDown() override {
    game_.reset();
    sw::Debug::SetEcho(true);
  }

  std::filesystem::path data() const { return dir_.path() / "data"; }
  void StartGame() {
    RuntimeOptions options;
    options.dataDir = data().string();
    options.contentDir = content_;
    game_ = std::make_unique<GameRuntime>(options);
  }
  sw::Engine& engine() { return game_->engine(); }
  // A copy of the shipped content for the game to start on, to be damaged by the test.
  std::filesystem::path CopyContent() {
    content_ = dir_.path() / "content";
    std::filesystem::copy(STACKWAY_CONTENT, content_, std::filesystem::copy_options::recursive);
    return content_;
  }
  // Loads `scene` and plays `frames` frames of it.
  void Play(const std::string& scene, int frames) {
    ASSERT_TRUE(Succeeded(engine().LoadSceneNow(scene)));
    engine().RunFrames(frames);
  }
  // The main menu's controller in the scene, or nullptr.
  ApplicationEvents* MainMenu() {
    ApplicationEvents* found = nullptr;
    engine().ForEachObject([&](sw::GameObject& o) {
      if (auto* a = o.GetComponent<ApplicationEvents>(); a && !found) found = a;
    });
    return found;
  }
  static int CountLogged(const std::string& fragment) {
    int n = 0;
    for (const std::string& line : sw::Debug::Captured())
      n += line.find(fragment) != std::string::npos;
    return n;
  }

  sw::testing::TempFolder dir_;
  std::filesystem::path content_;  // empty: the shipped content
  std::unique_ptr<GameRuntime> game_;
};

}  // namespace stackway::testing
