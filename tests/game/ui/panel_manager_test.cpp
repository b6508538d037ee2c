/*
 * Drives the panels of one small level through winning, losing, pausing, rating and restarting,
 * and checks after the steps which panel is active, what the time scale is and whether the level
 * counts as finished. The complete, lost, pause and bridge panels freeze the game at time scale 0,
 * so a test that needs game time to go on sets it back to 1 itself. RunSeconds counts frames, 60
 * to a second, and these run on while the game is frozen. The countdown to the rating prompt lives
 * in MenuState and outlasts a scene, so the level loaded in SetUp already counts towards it.
 */
#include "game/ui/panel_manager.h"

#include "game/progress/progress.h"
#include "game/ui/level_complete.h"
#include "game/ui/menu_state.h"
#include "game/ui/ui_context.h"
#include "menu_fixture.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"

namespace stackway::test {
namespace {

class PanelManagerTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    Load("3");
    panels = sw::SceneService<UiContext>().panels.get();
    ASSERT_NE(panels, nullptr);
    // These tests watch the panels alone: the level-end flow would leave the scene.
    for (auto* flow : panels->gameObject().GetComponentsInChildren<LevelComplete>(true))
      flow->enabled(false);
  }
  // Reads the panel's own switch, not whether the objects above it are active.
  static bool Shown(const sw::Ref<sw::GameObject>& panel) { return panel->activeSelf(); }
  // Escape through the input room, as the desktop's key (a phone's back key) arrives.
  void PressBack() {
    // The key is scripted for the coming frame; the second frame run below gives the panels time
    // to react to it.
    sw::Input::script().Press(sw::Time::frameCount() + 1, sw::Key::Escape);
    engine->RunFrames(2);
  }

  // Belongs to the loaded scene: after another Load or a restart it must be fetched again.
  PanelManager* panels = nullptr;
};

TEST_F(PanelManagerTest, OnlyTheFirstEndPanelOfALevelOpens) {
  panels->OpenLevelCompleteMenu();
  EXPECT_TRUE(Shown(panels->levelCompletePanel));
  EXPECT_EQ(sw::Time::timeScale(), 0);
  EXPECT_TRUE(panels->finished);

  // Undoes by hand what the first call showed, but leaves `finished` set. If the later calls
  // ignored that flag, a panel would open again or the scale would drop back to 0.
  panels->levelCompletePanel->SetActive(false);
  sw::Time::timeScale(1);
  panels->OpenLevelCompleteMenu();
  panels->OpenLostMenu();
  // Longer than the lost panel's one second of waiting; a check made at once would pass even if
  // that panel were on its way.
  RunSeconds(1.5);
  EXPECT_FALSE(Shown(panels->levelCompletePanel)) << "a second complete does nothing";
  EXPECT_FALSE(Shown(panels->levelLostPanel)) << "lost after complete does nothing";
  EXPECT_EQ(sw::Time::timeScale(), 1);
}

TEST_F(PanelManagerTest, TheLostPanelOpensAfterOneSecondOfGameTimeAndThenBlocksComplete) {
  panels->OpenLostMenu();
  RunSeconds(0.9);
  EXPECT_FALSE(Shown(panels->levelLostPanel));
  // The wait has run 0.9 s so far. The 120 frames run while frozen must add nothing, and the 0.2 s
  // after them bring it to 1.1 s, past the one second.
  sw::Time::timeScale(0);
  RunSeconds(2);
  EXPECT_FALSE(Shown(panels->levelLostPanel)) << "the wait stands still while frozen";
  sw::Time::timeScale(1);
  RunSeconds(0.2);
  EXPECT_TRUE(Shown(panels->levelLostPanel));
  EXPECT_TRUE(panels->finished);
  EXPECT_EQ(sw::Time::timeScale(), 0);

  panels->OpenLevelCompleteMenu();
  EXPECT_FALSE(Shown(panels->levelCompletePanel));
}

TEST_F(PanelManagerTest, TheLostRoutineLooksAtFinishedOnlyWhenItIsCalled) {
  panels->OpenLostMenu();
  panels->OpenLevelCompleteMenu();  // during the wait: not finished yet, so it opens
  EXPECT_TRUE(Shown(panels->levelCompletePanel));
  // Opening the complete panel froze the game, and the lost routine waits in game time, so it
  // would never get to its end without this.
  sw::Time::timeScale(1);
  RunSeconds(1.1);
  EXPECT_TRUE(Shown(panels->levelLostPanel)) << "the routine already passed its test";
}

TEST_F(PanelManagerTest, PauseTogglesAndResumesTheBridgePanelToo) {
  panels->PauseGame();
  EXPECT_TRUE(Shown(panels->pauseDialogPanel));
  EXPECT_EQ(sw::Time::timeScale(), 0);
  panels->PauseGame();
  EXPECT_FALSE(Shown(panels->pauseDialogPanel));
  EXPECT_EQ(sw::Time::timeScale(), 1);

  panels->finished = true;  // neither panel looks at the flag
  panels->OpenBridgeCompleteMenu();
  EXPECT_TRUE(Shown(panels->BridgeCompletedPanel));
  EXPECT_EQ(sw::Time::timeScale(), 0);
  // With the bridge panel open the same call resumes the game and does not open the pause menu
  // over it.
  panels->PauseGame();
  EXPECT_FALSE(Shown(panels->BridgeCompletedPanel));
  EXPECT_FALSE(Shown(panels->pauseDialogPanel));
  EXPECT_EQ(sw::Time::timeScale(), 1);
}

TEST_F(PanelManagerTest, TheBackKeyOpensThePauseMenuAndClosesItAgain) {
  PressBack();
  EXPECT_TRUE(Shown(panels->pauseDialogPanel));
  EXPECT_EQ(sw::Time::timeScale(), 0);
  // The key must work while the time scale is 0, or a paused player could not get back this way.
  PressBack();
  EXPECT_FALSE(Shown(panels->pauseDialogPanel));
  EXPECT_EQ(sw::Time::timeScale(), 1);

  panels->PauseGame();  // the pause button
  PressBack();
  EXPECT_FALSE(Shown(panels->pauseDialogPanel)) << "closes a pause opened by the button";
  EXPECT_EQ(sw::Time::timeScale(), 1);
}

// The game sent to the background (a window that lost focus, a hidden page) as the backends tell
// the input room: the level waits on the pause menu, and coming back leaves it there.
TEST_F(PanelManagerTest, GoingToTheBackgroundPausesAPlayingLevelOnly) {
  struct Case {
    const char* name;
    // A plain function pointer is enough as the lambdas capture nothing; the panels are handed in.
    void (*before)(PanelManager&);
    bool pauses;
  };
  const Case cases[] = {
      {"playing", [](PanelManager&) {}, true},
      {"paused already", [](PanelManager& p) { p.PauseGame(); }, true},
      {"over the complete panel", [](PanelManager& p) { p.OpenLevelCompleteMenu(); }, false},
      {"over the bridge panel", [](PanelManager& p) { p.OpenBridgeCompleteMenu(); }, false},
  };
  for (const Case& c : cases) {
    // The cases share one scene, so each starts by undoing the one before. ResumeGame deals with
    // the pause and the frozen time; the flag and the complete panel left by the third case are
    // put back separately, or the bridge case would run on a finished level.
    panels->ResumeGame();
    panels->finished = false;
    panels->levelCompletePanel->SetActive(false);
    c.before(*panels);
    sw::Input::script().At(sw::Time::frameCount() + 1, sw::FocusEvent{false});
    engine->RunFrames(2);
    EXPECT_EQ(Shown(panels->pauseDialogPanel), c.pauses) << c.name;
    sw::Input::script().At(sw::Time::frameCount() + 1, sw::FocusEvent{true});
    engine->RunFrames(2);
    EXPECT_EQ(Shown(panels->pauseDialogPanel), c.pauses) << c.name << ": back in front";
    // Holds in all four cases: where no pause menu opens, the panel already on the screen has
    // frozen the game.
    EXPECT_EQ(sw::Time::timeScale(), 0) << c.name << ": nothing races on";
  }
}

TEST_F(PanelManagerTest, TheBackKeyLeavesTheBridgeAndEndPanelsAlone) {
  panels->OpenBridgeCompleteMenu();
  PressBack();
  EXPECT_TRUE(Shown(panels->BridgeCompletedPanel));
  EXPECT_FALSE(Shown(panels->pauseDialogPanel));
  EXPECT_EQ(sw::Time::timeScale(), 0);
  // Clears the bridge panel away, so that the second half tests the ended level alone.
  panels->ResumeGame();

  panels->OpenLevelCompleteMenu();
  sw::Time::timeScale(1);  // even with the game running again, the level has ended
  PressBack();
  EXPECT_FALSE(Shown(panels->pauseDialogPanel));
  EXPECT_TRUE(Shown(panels->levelCompletePanel));
}

TEST_F(PanelManagerTest, TheRatingPromptIsDueAtTheFifthLevelOfARunThenEverySixth) {
  // A new run stands at 5, and loading scene "3" in SetUp took one off.
  EXPECT_EQ(MenuState::Current().remainRate, 4) << "the level start counted";
  // A prompt that is not due must leave the countdown as it is: asking is free, and level starts
  // alone bring it down.
  EXPECT_FALSE(panels->OpenRate());
  EXPECT_EQ(MenuState::Current().remainRate, 4);
  // Four more starts take the count from 4 to 0, which makes five with the one in SetUp.
  for (int start = 2; start <= 5; ++start)
    Load(std::to_string(start));
  // The loads replaced the scene, and the old pointer went with it.
  panels = sw::SceneService<UiContext>().panels.get();
  EXPECT_EQ(MenuState::Current().remainRate, 0);
  EXPECT_TRUE(panels->OpenRate());
  EXPECT_TRUE(Shown(panels->RateUsPanel));
  EXPECT_EQ(sw::Time::timeScale(), 1) << "the prompt leaves the scale alone";
  // Showing the prompt sets the next wait: six starts from here bring the count to 0 again.
  EXPECT_EQ(MenuState::Current().remainRate, 6);

  for (int start = 0; start < 6; ++start)
    Load("0");
  EXPECT_TRUE(sw::SceneService<UiContext>().panels.get()->OpenRate())
      << "due again six level starts later";
  // Puts the count well past due, so that having rated is the one reason left to refuse. The
  // refusal must not set the count back to 6 either.
  MenuState::Current().remainRate = -3;
  Progress::isRated(true);
  EXPECT_FALSE(sw::SceneService<UiContext>().panels.get()->OpenRate());
  EXPECT_EQ(MenuState::Current().remainRate, -3);
}

TEST_F(PanelManagerTest, RestartFromThePauseUnfreezesAndReloadsTheLevel) {
  panels->PauseGame();
  // A Ref and not a plain pointer, as it turns empty once its object is destroyed; that is how the
  // test knows the old scene is really gone.
  sw::Ref<PanelManager> old = panels;
  panels->RestartLevel();
  // The reload is carried out in the next frame, not inside the call above.
  engine->Frame();
  EXPECT_FALSE(old);
  EXPECT_EQ(Scene(), "3");
  EXPECT_EQ(sw::Time::timeScale(), 1);
  const PanelManager* reloaded = sw::SceneService<UiContext>().panels.get();
  ASSERT_NE(reloaded, nullptr);
  EXPECT_NE(reloaded, old.get());
  EXPECT_FALSE(reloaded->finished);
  // A restart counts as a level start like any other: 4 after SetUp, 3 now.
  EXPECT_EQ(MenuState::Current().remainRate, 3);
}

}  // namespace
}  // namespace stackway::test
