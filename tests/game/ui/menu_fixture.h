// An engine on the menu fixtures: the scenes "MainMenu", "Garage", "Levels" and eight small
// level scenes "0" to "7" (each the "Level" template: the panels and a SoundManager), a car
// catalogue whose cars 1 and 2 unlock at level numbers 3 and 6, and a fresh in-memory store.
// The state of the menus and the ads starts as in a new app run; interstitials are counted.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/ads/ads_state.h"
#include "game/ads/types.h"
#include "game/analytics/types.h"
#include "game/core/types.h"
#include "game/feedback/sound_types.h"
#include "game/runtime/game_runtime.h"
#include "game/ui/panel_manager.h"
#include "game/ui/panel_types.h"
#include "game/ui/types.h"
#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/render/render_system.h"
#include "platform/sdk/analytics.h"
#include "platform/sdk/application.h"
#include "platform/storage/preferences.h"
#include "platform/tween/tween_system.h"
#include "platform/ui/control_tap.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_element_types.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_types.h"
#include "support/expected_assertions.h"
#include "support/temp_folder.h"

namespace stackway::test {

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sw::Debug::SetEcho(false);
    sw::RegisterAudioTypes();
    sw::RegisterRenderTypes();
    sw::RegisterUiControlTypes();
    sw::RegisterUiElementTypes();
    RegisterCoreTypes();
    RegisterSoundTypes();
    RegisterUiTypes();
    RegisterPanelTypes();
    RegisterAnalyticsTypes();
    RegisterAdsTypes();
    sw::Preferences::Close();
    sw::Preferences::DeleteAll();
    sw::Input::Reset();
    sw::analytics::Start(folder_.path());
    sw::Application::Start(MENU_FIXTURES, folder_.path());
    sw::EngineOptions o;
    o.contentDir = MENU_FIXTURES;
    engine = std::make_unique<sw::Engine>(o);
    InstallGameState(*engine);  // the state that outlives a scene, as a new app run has it
    // Running down: only a request made at once reaches the (absent) ad manager.
    AdsState::Current().cooldowns.interstitialRemaining = 10;
    engine->Install<sw::InputSystem>();
    engine->Install<sw::TweenSystem>();
    engine->Install<sw::UiSystem>();
    engine->Install<sw::EventSystem>();
    engine->Install<sw::AudioSystem>();
    sw::Audio::UseDevice(nullptr);
    sw::AudioListener::volume(1);
    sw::Debug::ClearCapture();
  }
  void TearDown() override {
    engine.reset();
    sw::Preferences::DeleteAll();
    sw::Input::Reset();
    sw::AudioListener::volume(1);
  }

  // Loads `scene` now and runs one frame, so everything in it has started.
  void Load(const std::string& scene) {
    ASSERT_TRUE(Succeeded(engine->LoadSceneNow(scene)));
    engine->Frame();
  }
  void RunSeconds(double seconds) {
    engine->RunFrames(static_cast<int>(std::ceil(seconds * 60 - 1e-6)));
  }
  // Taps the named control and runs the frames of the tap.
  void Tap(const std::string& control) {
    ASSERT_TRUE(sw::TapControl(control)) << control << " cannot be tapped";
    engine->RunFrames(2);
  }
  static std::string Scene() { return sw::SceneManager::activeSceneName(); }
  // What the text label on the active object `name` shows.
  static std::string GameObjectText(const std::string& name) {
    sw::GameObject* go = sw::GameObject::Find(name);
    sw::Text* text = go ? go->GetComponent<sw::Text>() : nullptr;
    return text ? text->text() : "<no label " + name + ">";
  }
  static std::vector<std::string> Events() {
    std::vector<std::string> names;
    for (const auto& e : sw::analytics::LoggedEvents())
      names.push_back(e.name);
    return names;
  }

  // Interstitials asked of the level's ad pacing at once; with no ad manager in these scenes
  // each request ends in the manager's absence being logged.
  static int Interstitials() {
    int n = 0;
    for (const auto& line : sw::Debug::Captured())
      if (line.find("MobilAdsShow Show_Intersitial") != std::string::npos) ++n;
    return n;
  }

  std::unique_ptr<sw::Engine> engine;

 private:
  sw::testing::TempFolder folder_{"stackway-menus"};
};

}  // namespace stackway::test
