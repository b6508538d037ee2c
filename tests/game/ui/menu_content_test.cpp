// The shipped menus: the scenes load in the whole game, show a new player what a new player
// should see, and every control is bound and can be pressed the way a finger presses it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/progress/progress.h"
#include "game/ui/level_complete.h"
#include "game/ui/level_numbers.h"
#include "game/ui/panel_manager.h"
#include "game/ui/ui_context.h"
#include "platform/audio/audio.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/input/input.h"
#include "platform/sdk/analytics.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_draw_list.h"
#include "shipped_game_fixture.h"

namespace stackway::test {
namespace {

using ::testing::ElementsAre;

// Every test here starts the whole game anew through the base class, so what one test stores or
// taps is not seen by the next. The audio volume is the exception, and TearDown puts that back.
class MenuContentTest : public ShippedGameTest {
 protected:
  MenuContentTest() : ShippedGameTest("stackway-menu-content") {}
  void SetUp() override {
    ShippedGameTest::SetUp();
    // Comes after the base has started the runtime: Errors() then judges what the test itself
    // loads and taps, not lines logged while the game came up.
    sw::Debug::ClearCapture();
  }
  void TearDown() override {
    ShippedGameTest::TearDown();
    // The volume is set by a static call and does not depend on the runtime, which is gone by now.
    // The settings test mutes it to 0, and a later test in the same process must not begin muted.
    sw::AudioListener::volume(1);
  }

  static std::vector<std::string> Errors() {
    std::vector<std::string> out;
    // The prefix must stand at the start of the line; a line that merely has "error: " further in
    // is not counted.
    for (const auto& line : sw::Debug::Captured())
      if (line.starts_with("error: ")) out.push_back(line);
    return out;
  }
  // Every button and text input under the enabled canvases, hidden ones included.
  static std::vector<sw::Selectable*> Controls() {
    std::vector<sw::Selectable*> out;
    for (sw::Canvas* canvas : sw::Canvas::All())
      for (auto* s : canvas->gameObject().GetComponentsInChildren<sw::Selectable>(true))
        out.push_back(s);
    return out;
  }
};

// Looks at the draw list and not at the scene's objects, so a label counts when it is really
// drawn: the SOUND label exists in the settings panel but must not be found yet.
TEST_F(MenuContentTest, TheAppOpensOnTheMainMenuShowingANewPlayerWhereTheyStand) {
  ASSERT_EQ(sw::SceneManager::SceneNameAt(0), "MainMenu");
  Load("MainMenu");
  sw::UiDrawList screen = sw::BuildUiDrawList();
  for (const char* label :
       {"STACKWAY", "NEW PLAYER", "LEVEL 1", "250", "PLAY", "GARAGE", "LEVELS", "SETTINGS"})
    EXPECT_NE(screen.FindLabel(label), nullptr) << label;
  EXPECT_EQ(screen.FindLabel("SOUND"), nullptr) << "the settings start hidden";
  EXPECT_THAT(Errors(), ElementsAre());
}

TEST_F(MenuContentTest, EveryMenuControlIsBound) {
  for (const char* scene : {"MainMenu", "Levels", "0"}) {
    Load(scene);
    std::vector<sw::Selectable*> controls = Controls();
    // Without this check a scene with no controls at all would pass, since the loop below would
    // have nothing to look at.
    EXPECT_FALSE(controls.empty()) << scene;
    for (sw::Selectable* control : controls) {
      auto* button = dynamic_cast<sw::Button*>(control);
      auto* input = dynamic_cast<sw::InputField*>(control);
      // A control that is not a Button is taken to be an InputField. The two are bound in
      // different places: a button through its click, a text input through the end of editing.
      size_t bound = button ? button->onClick.actionCount() : input->onEndEdit.actionCount();
      EXPECT_GT(bound, 0u) << scene << ": " << control->gameObject().name() << " does nothing";
    }
  }
}

TEST_F(MenuContentTest, PlayStartsTheFirstLevelWithItsPanelsHidden) {
  Load("MainMenu");
  Tap("Play");
  EXPECT_EQ(sw::SceneManager::activeSceneName(), "0");
  std::vector<std::string> events;
  for (const auto& e : sw::analytics::LoggedEvents())
    events.push_back(e.name);
  // The match is exact, so opening the main menu must log no event of its own. The event counts
  // levels from 1 while the scenes count from 0: scene "0" logs Level1Start.
  EXPECT_THAT(events, ElementsAre("Level1Start"));

  // Looked up after the tap, as the panels belong to the level's scene and not to the menu.
  PanelManager* panels = sw::SceneService<UiContext>().panels.get();
  ASSERT_NE(panels, nullptr);
  // The list holds pointers to the references themselves, so an unbound panel fails the assertion
  // below before it is used.
  for (auto* panel :
       {&panels->levelCompletePanel, &panels->pauseDialogPanel, &panels->levelLostPanel,
        &panels->RateUsPanel, &panels->BridgeCompletedPanel}) {
    ASSERT_TRUE(*panel);
    EXPECT_FALSE((*panel)->activeSelf()) << (*panel)->name();
  }
  // Both end panels carry the same component; this flag tells the won one from the lost one.
  EXPECT_TRUE(panels->levelCompletePanel->GetComponent<LevelComplete>()->win);
  EXPECT_FALSE(panels->levelLostPanel->GetComponent<LevelComplete>()->win);

  // Goes through the buttons and not through PanelManager's methods, so the bindings set in the
  // scene are tested too.
  Tap("PauseButton");
  EXPECT_TRUE(panels->pauseDialogPanel->activeSelf());
  Tap("Resume");
  EXPECT_FALSE(panels->pauseDialogPanel->activeSelf());
}

TEST_F(MenuContentTest, TheLevelListHasOneButtonPerLevelAndOnlyTheFirstIsOpen) {
  Load("Levels");
  // The buttons are named after the level scenes, counted from 0. With 24 levels they run from "0"
  // to "23", and the lookup of "24" after the loop must find nothing.
  for (int k = 0; k < LevelCount(); ++k) {
    sw::GameObject* button = sw::GameObject::Find(std::to_string(k));
    ASSERT_NE(button, nullptr) << "no button for level " << k;
    EXPECT_EQ(button->GetComponent<sw::Button>()->interactable(), k == 0) << k;
  }
  EXPECT_EQ(sw::GameObject::Find(std::to_string(LevelCount())), nullptr);
  Tap("Home");
  EXPECT_EQ(sw::SceneManager::activeSceneName(), "MainMenu");
}

TEST_F(MenuContentTest, TheSettingsSwitchSoundAndVibrationAndCloseAgain) {
  Load("MainMenu");
  Tap("Settings");
  sw::UiDrawList screen = sw::BuildUiDrawList();
  EXPECT_NE(screen.FindLabel("SOUND"), nullptr);
  EXPECT_NE(screen.FindLabel("VIBRATION"), nullptr);
  // One tap on each switch must turn it off, so the test relies on a new player starting with both
  // on.
  Tap("Sound");
  EXPECT_FALSE(Progress::IsOnSound());
  // Checked beside the stored setting: a switch that stored the choice but left the volume alone
  // would fail here.
  EXPECT_EQ(sw::AudioListener::volume(), 0);
  Tap("Vibrate");
  EXPECT_FALSE(Progress::IsOnVibrate());
  Tap("CloseSettings");
  // Needs a new list: `screen` was built while the panel was open and still holds the label.
  EXPECT_EQ(sw::BuildUiDrawList().FindLabel("SOUND"), nullptr);
}

}  // namespace
}  // namespace stackway::test
