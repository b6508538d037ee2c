/*
 * Plays levels to a win or a loss and checks what the end panel's LevelComplete flow stores,
 * offers and leads to. EndLevel writes the saved progress, loads the level scene, opens the panel
 * and runs the frame that starts the flow; SecondsUntilSceneChanges then times the way on. The
 * parameterised test takes each EndCase row through both steps, while the other tests press the
 * panel's buttons, invoke the skip reward by hand or call the flow directly. Progress and
 * MenuState carry results from one scene to the next, so a test has to set them before the step
 * that reads them.
 */
#include "game/ui/level_complete.h"

#include <gmock/gmock.h>

#include <optional>

#include "game/ads/ad_pacing.h"
#include "game/ads/ads_state.h"
#include "game/progress/progress.h"
#include "game/ui/menu_state.h"
#include "game/ui/skip_level_button.h"
#include "game/ui/ui_context.h"
#include "menu_fixture.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/text.h"

namespace stackway::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// One level end: the stored state before it, and everything it must lead to.
struct EndCase {
  // Names the row in failure output and becomes the last part of the test's name, so it must be
  // unique and hold only letters, digits and underscores.
  const char* name;
  // Zero-based, and also the name of the level's scene. Event names count from one, so level 2
  // reports Level3Completed.
  int level;
  bool win;
  // The furthest level stored before the end. Winning that very level moves it on (level 2 with 2
  // stored gives 3), while winning an older one leaves it alone (level 0 with 5 stored stays 5).
  int lastLevel;
  // Weighed against the price of the offered car: 900 covers the 500 of car 1, while 1999 is one
  // short of the 2000 of car 2 and turns the offer into a rewarded one.
  int coins;
  // Cars opened before the level is loaded, which keeps them from being offered. In the rows for
  // level 7, owning car 2 is enough for no offer at all.
  std::vector<int> owned;
  int remainRate;  // before the level starts (the start takes one off)
  // After the flow starts:
  int lastLevelAfter;
  // The level the main menu plays once in place of the furthest one, or -1 for none. A loss names
  // the same level again (4 gives 4), a win of an old level names the next (0 gives 1), and a win
  // of the furthest level needs no such detour.
  int valueLevel;
  // The id of the offered car, or -1 when there is none.
  int offered;
  // The one event the whole run up to the flow's start may log; a second event fails the row.
  const char* event;
  // The way on ("" while the rating prompt waits):
  const char* scene;
  // Real seconds from the flow's start to the scene change: 1 on the way to a menu, 2 on the way
  // to the garage.
  double delay;
  int interstitialsShown;
  // Compared only in rows that end in the garage; elsewhere the value has no effect.
  bool rewarded;
};

// GoogleTest prints a parameter through this operator. It has to stay in the namespace of EndCase
// to be found, and without it a failure would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const EndCase& c) {
  return os << c.name;
}

// Shared steps for the level-end tests. The order inside EndLevel matters: progress first, then
// the scene, then the panel.
class LevelEndTest : public MenuTest {
 protected:
  // Plays up to the end panel: stores the state, loads the level, opens its panel and runs the
  // frame in which the flow starts.
  LevelComplete* EndLevel(int level, bool win, int lastLevel, int coins,
                          const std::vector<int>& owned = {}, bool waitForChoice = false) {
    Progress::OpenedGame();
    Progress::CoinCount(coins);
    Progress::LastLevel(lastLevel);
    for (int car : owned)
      Progress::OpenCar(car);
    // Loading the scene directly passes by the main menu's Play button, so no level start event is
    // logged on this path.
    Load(std::to_string(level));
    // Fetched after the load, because the panels belong to the scene that has just come up.
    PanelManager* panels = sw::SceneService<UiContext>().panels.get();
    // Set on the lost panel before it opens, so that the flow already finds the choice when it
    // starts. It is written for a win too, where the other panel opens and the value plays no
    // part.
    panels->levelLostPanel->GetComponent<LevelComplete>()->waitForChoice = waitForChoice;
    if (win) {
      panels->OpenLevelCompleteMenu();
    } else {
      panels->OpenLostMenu();
      // The lost panel need not be up when OpenLostMenu returns, so frames are run until it shows,
      // 120 at the most, which is two seconds at sixty frames a second.
      engine->RunUntil([&] { return panels->levelLostPanel->activeSelf(); }, 120);
    }
    // The assertions on stored progress, the offer and the events rely on this frame; before it
    // the panel is open but its flow has not run.
    engine->Frame();
    // Both panels hold a LevelComplete of their own, so the pointer must come from the panel that
    // was opened. It belongs to that panel's object and is meant for use while the level scene is
    // still loaded.
    auto& panel = win ? panels->levelCompletePanel : panels->levelLostPanel;
    return panel->GetComponent<LevelComplete>();
  }
  // Real seconds until the active scene changes, or nothing within `limit`.
  std::optional<double> SecondsUntilSceneChanges(double limit = 4) {
    // Only the name is compared, so a reload of the same scene would go unnoticed and count as no
    // change.
    std::string from = Scene();
    double start = sw::Time::realtimeSinceStartup();
    // The limit is turned into frames at sixty a second: the default 4 allows 240 frames, and 1.5
    // allows 90.
    if (!engine->RunUntil([&] { return Scene() != from; }, static_cast<int>(limit * 60)))
      return std::nullopt;
    // Real time is used because scaled time would stand still in a frozen game and make the delay
    // look shorter than the player sees it.
    return sw::Time::realtimeSinceStartup() - start;
  }
};

// Joins the helpers above with GoogleTest's parameter access, so the plain tests can use the same
// fixture without taking a row.
class LevelEndTableTest : public LevelEndTest, public ::testing::WithParamInterface<EndCase> {};

// Checks each row in two stages: what the flow has stored by its first frame, and then where it
// leads, after how long and with which offer.
TEST_P(LevelEndTableTest, StoresTheProgressOffersTheCarAndLeadsOn) {
  const EndCase& c = GetParam();
  // Has to come before EndLevel, since loading the level takes one off. A row with 1 therefore
  // reaches the end at 0, where the rating prompt is due, and a row with 5 reaches it at 4.
  MenuState::Current().remainRate = c.remainRate;
  LevelComplete* flow = EndLevel(c.level, c.win, c.lastLevel, c.coins, c.owned);
  ASSERT_NE(flow, nullptr);
  EXPECT_EQ(Progress::LastLevel(), c.lastLevelAfter);
  EXPECT_EQ(MenuState::Current().valueLevel, c.valueLevel);
  EXPECT_EQ(flow->id, c.offered);
  // The flag must agree with the id: set for a car, clear for -1.
  EXPECT_EQ(flow->openLevel, c.offered != -1);
  EXPECT_THAT(Events(), ElementsAre(c.event));
  // One sound, no more and no fewer, has been played by the time the flow has started.
  ASSERT_EQ(sw::Audio::recording()->plays().size(), 1u);

  std::optional<double> after = SecondsUntilSceneChanges();
  // A row without a scene expects the level to stay up for the full four seconds. It returns
  // early, so its delay, interstitial count and rewarded flag are never compared.
  if (std::string(c.scene).empty()) {
    EXPECT_FALSE(after) << "the rating prompt holds the flow";
    EXPECT_TRUE(sw::SceneService<UiContext>().panels.get()->RateUsPanel->activeSelf());
    return;
  }
  ASSERT_TRUE(after) << "still in " << Scene();
  EXPECT_EQ(Scene(), c.scene);
  // The tolerance is three frames at sixty a second, wide enough for frame rounding but far too
  // narrow to confuse the 1 and 2 second delays.
  EXPECT_NEAR(*after, c.delay, 0.05);
  EXPECT_EQ(Interstitials(), c.interstitialsShown);
  // The two destinations leave different traces in MenuState: the garage receives an offer,
  // whereas the menus receive a new caption for the play button.
  bool toGarage = std::string(c.scene) == "Garage";
  EXPECT_EQ(MenuState::Current().garage.buyCar, toGarage);
  if (toGarage) {
    EXPECT_EQ(MenuState::Current().garage.idBuy, c.offered);
    EXPECT_EQ(MenuState::Current().garage.rewardedOffer, c.rewarded);
    EXPECT_TRUE(MenuState::Current().garage.win) << "set on the way to the garage, won or lost";
  } else {
    EXPECT_TRUE(MenuState::Current().playLabel.replaced);
    // The caption follows the result and not the destination, so the rows that end in Levels
    // expect it as well.
    EXPECT_EQ(MenuState::Current().playLabel.text, c.win ? "NEXT" : "RETRY");
  }
}

// Cars: 1 unlocks at level number 3 for 500 coins, 2 at level number 6 for 2000.
INSTANTIATE_TEST_SUITE_P(Rows, LevelEndTableTest,
                         ::testing::Values(EndCase{"WinANewLevel",
                                                   2,
                                                   true,
                                                   2,
                                                   900,
                                                   {1},
                                                   5,
                                                   3,
                                                   -1,
                                                   -1,
                                                   "Level3Completed",
                                                   "MainMenu",
                                                   1,
                                                   1,
                                                   false},
                                           EndCase{"WinAnOldLevel",
                                                   0,
                                                   true,
                                                   5,
                                                   900,
                                                   {},
                                                   5,
                                                   5,
                                                   1,
                                                   -1,
                                                   "Level1Completed",
                                                   "MainMenu",
                                                   1,
                                                   1,
                                                   false},
                                           EndCase{"LoseTheFurthestLevel",
                                                   4,
                                                   false,
                                                   4,
                                                   900,
                                                   {1},
                                                   5,
                                                   4,
                                                   4,
                                                   -1,
                                                   "Level5Failed",
                                                   "MainMenu",
                                                   1,
                                                   1,
                                                   false},
                                           EndCase{"WinTheLastLevel",
                                                   7,
                                                   true,
                                                   7,
                                                   900,
                                                   {2},
                                                   5,
                                                   8,
                                                   -1,
                                                   -1,
                                                   "Level8Completed",
                                                   "Levels",
                                                   1,
                                                   1,
                                                   false},
                                           EndCase{"LoseTheLastLevel",
                                                   7,
                                                   false,
                                                   7,
                                                   900,
                                                   {2},
                                                   5,
                                                   7,
                                                   7,
                                                   -1,
                                                   "Level8Failed",
                                                   "Levels",
                                                   1,
                                                   1,
                                                   false},
                                           EndCase{"CarForCoins",
                                                   2,
                                                   true,
                                                   2,
                                                   900,
                                                   {},
                                                   5,
                                                   3,
                                                   -1,
                                                   1,
                                                   "Level3Completed",
                                                   "Garage",
                                                   2,
                                                   1,
                                                   false},
                                           EndCase{"CarForAnAdWhenCoinsAreShort",
                                                   5,
                                                   true,
                                                   5,
                                                   1999,
                                                   {1},
                                                   5,
                                                   6,
                                                   -1,
                                                   2,
                                                   "Level6Completed",
                                                   "Garage",
                                                   2,
                                                   1,
                                                   true},
                                           EndCase{"CarAfterALoss",
                                                   2,
                                                   false,
                                                   2,
                                                   900,
                                                   {},
                                                   5,
                                                   2,
                                                   2,
                                                   1,
                                                   "Level3Failed",
                                                   "Garage",
                                                   2,
                                                   1,
                                                   false},
                                           EndCase{"CarWithThePromptDue",
                                                   2,
                                                   true,
                                                   2,
                                                   900,
                                                   {},
                                                   1,
                                                   3,
                                                   -1,
                                                   1,
                                                   "Level3Completed",
                                                   "",
                                                   0,
                                                   0,
                                                   false},
                                           EndCase{"CarAfterALossWithThePromptDue",
                                                   2,
                                                   false,
                                                   2,
                                                   900,
                                                   {},
                                                   1,
                                                   2,
                                                   2,
                                                   1,
                                                   "Level3Failed",
                                                   "Garage",
                                                   2,
                                                   1,
                                                   false},
                                           EndCase{"NoCarWithThePromptDue",
                                                   0,
                                                   true,
                                                   0,
                                                   900,
                                                   {},
                                                   1,
                                                   1,
                                                   -1,
                                                   -1,
                                                   "Level1Completed",
                                                   "MainMenu",
                                                   1,
                                                   1,
                                                   false}),
                         [](const ::testing::TestParamInfo<EndCase>& info) {
                           // Gives readable test names in place of indexes, for example one ending
                           // in CarForCoins, which can then be picked with a filter.
                           return std::string(info.param.name);
                         });

// The stored 1 falls to 0 when the level starts, so the prompt comes up with the flow and the
// counter is refilled to 6. Putting the rating off then leads to the garage in the next frame,
// without the two second wait and the interstitial that the table expects on the usual way there.
TEST_F(LevelEndTest, ContinueLaterLeadsToTheGarageWithoutAnInterstitial) {
  MenuState::Current().remainRate = 1;
  EndLevel(2, true, 2, 900);
  ASSERT_TRUE(sw::SceneService<UiContext>().panels.get()->RateUsPanel->activeSelf());
  EXPECT_EQ(MenuState::Current().remainRate, 6);
  Tap("ContinueLater");
  engine->Frame();
  EXPECT_EQ(Scene(), "Garage");
  EXPECT_EQ(Interstitials(), 0);
  EXPECT_TRUE(MenuState::Current().garage.buyCar);
  EXPECT_EQ(MenuState::Current().garage.idBuy, 1);
}

// Follows a win across the scene change: level 2 won at the furthest point stores 3, which the
// menu shows as LEVEL 4 and loads as scene 3. Car 1 is owned, so the garage does not come in
// between.
TEST_F(LevelEndTest, TheMainMenuThenPlaysWhatTheLevelEndChose) {
  EndLevel(2, true, 2, 900, {1});
  ASSERT_TRUE(SecondsUntilSceneChanges());
  ASSERT_EQ(Scene(), "MainMenu");
  EXPECT_EQ(GameObjectText("LevelLabel"), "LEVEL 4");
  EXPECT_EQ(GameObjectText("PlayLabel"), "NEXT");
  Tap("Play");
  engine->Frame();
  EXPECT_EQ(Scene(), "3");
}

// The levels run from 0 to 7, so a stored 8 means that all are beaten. That value survives in the
// level list, and only loading the main menu turns it back to 0.
TEST_F(LevelEndTest, AfterTheLastLevelTheMainMenuWrapsToTheFirst) {
  EndLevel(7, true, 7, 900, {2});
  ASSERT_TRUE(SecondsUntilSceneChanges());
  ASSERT_EQ(Scene(), "Levels");
  EXPECT_EQ(Progress::LastLevel(), 8) << "the level list does not wrap";
  Load("MainMenu");
  EXPECT_EQ(Progress::LastLevel(), 0);
  EXPECT_EQ(GameObjectText("LevelLabel"), "LEVEL 1");
}

// At level number 5 car 1 is owned and car 2 is not yet due, so the id is -1. The button then
// falls back to the main menu and logs why, and it must not leave buyCar set.
TEST_F(LevelEndTest, RetryWithGarageWithoutACarGoesToTheMainMenu) {
  LevelComplete* flow = EndLevel(4, false, 4, 900, {1});
  ASSERT_EQ(flow->id, -1);
  Tap("RetryWithGarage");
  engine->Frame();
  EXPECT_EQ(Scene(), "MainMenu");
  EXPECT_FALSE(MenuState::Current().garage.buyCar);
  EXPECT_EQ(MenuState::Current().playLabel.text, "RETRY");
  EXPECT_TRUE(sw::Debug::CapturedContains("no car is offered at this level"));
}

TEST_F(LevelEndTest, RetryWithGarageOffersTheCarAgainAtOnce) {
  // 100 coins do not reach the 500 of car 1, so the offer has to be a rewarded one.
  EndLevel(2, false, 2, 100);
  // Set by hand so that the check below proves the button clears the flag; left at false, the test
  // would pass even if nothing wrote it.
  MenuState::Current().garage.win = true;
  Tap("RetryWithGarage");
  engine->Frame();
  EXPECT_EQ(Scene(), "Garage");
  EXPECT_FALSE(MenuState::Current().garage.win);
  EXPECT_EQ(MenuState::Current().garage.idBuy, 1);
  EXPECT_TRUE(MenuState::Current().garage.rewardedOffer);
}

// The first half takes the normal step from scene 4 to 5. The second starts from the last scene of
// the build list, where there is no following scene to load.
TEST_F(LevelEndTest, NextLevelLoadsTheFollowingLevelOrFallsBackToSceneOne) {
  EndLevel(4, true, 4, 900, {1});
  Tap("NextLevel");
  engine->Frame();
  EXPECT_EQ(Scene(), "5");
  EXPECT_EQ(Progress::LastLevel(), 5);

  EndLevel(7, true, 7, 900, {2});
  Tap("NextLevel");
  engine->Frame();
  EXPECT_EQ(Scene(), "Garage") << "the last scene of the build list falls back to number 1";
}

TEST_F(LevelEndTest, GoNextLevelFromPanelPromptsWhenDueElseGoesStraightOn) {
  LevelComplete* flow = EndLevel(0, true, 0, 900);
  // Written after EndLevel, because the level start would have changed an earlier value. At 0 the
  // prompt is due for the first call.
  MenuState::Current().remainRate = 0;
  flow->GoNextLevelFromPanel(false);
  engine->Frame();
  EXPECT_EQ(Scene(), "0");
  EXPECT_TRUE(sw::SceneService<UiContext>().panels.get()->RateUsPanel->activeSelf());
  // With true the call moves on to scene 1 although the prompt is still open.
  flow->GoNextLevelFromPanel(true);
  engine->Frame();
  EXPECT_EQ(Scene(), "1");
}

TEST_F(LevelEndTest, OutsideALevelSceneTheFlowStopsWithAnErrorLine) {
  Load("Garage");
  // Adding the component by hand runs the flow in a scene whose name cannot be read as a number.
  // It has to stop before logging an event or changing the scene.
  sw::GameObject::Find("Showroom")->AddComponent<LevelComplete>();
  // 90 frames go past the one second that the way to a menu takes, so a flow that had carried on
  // towards one would be caught.
  EXPECT_FALSE(SecondsUntilSceneChanges(1.5));
  EXPECT_TRUE(sw::Debug::CapturedContains("LevelComplete: \"Garage\" is not a level number"));
  EXPECT_TRUE(Events().empty());
}

// The lost panel that offers a choice: it holds until RETRY (the way on as without a choice) or
// until the level-skip reward, which moves on as a win would, without coins.
TEST_F(LevelEndTest, AHeldLostPanelSkipsOnTheRewardAsAWinWithoutCoins) {
  // One held loss and the state after its skip, with levels zero-based as in EndCase.
  struct Row {
    int level, lastLevel;
    const char* scene;
    int lastLevelAfter, valueLevel;
  };
  // The rows are the furthest level (2 leads to scene 3 and stores 3), an old level (0 leads to 1
  // as a one-off and leaves 5 stored) and the last level (7 has no next scene, so the level list
  // opens with 8 stored).
  for (const Row& r : {Row{2, 2, "3", 3, -1}, Row{0, 5, "1", 5, 1}, Row{7, 7, "Levels", 8, -1}}) {
    SCOPED_TRACE("level " + std::to_string(r.level));
    // The capture is emptied for each row; otherwise the message logged by an earlier row would
    // satisfy the check for this one.
    sw::Debug::ClearCapture();
    EndLevel(r.level, false, r.lastLevel, 900, {1, 2}, true);
    // Three seconds is longer than either automatic delay, so a panel that did not hold would have
    // left by now.
    EXPECT_FALSE(SecondsUntilSceneChanges(3)) << "the panel waits for the player";
    Tap("SkipLevel");
    // The log line proves that the press asked for a rewarded ad. There is no ads manager in the
    // test, so no reward follows until the event is invoked below.
    EXPECT_TRUE(sw::Debug::CapturedContains("MobilAdsShow Show_Rewarded: no MoAdsManager"));
    EXPECT_EQ(Scene(), std::to_string(r.level)) << "nothing paid, nothing skipped";
    AdsState::Current().pacing->levelRewardEvent.Invoke();  // the network pays the reward
    engine->Frame();
    EXPECT_EQ(Scene(), r.scene);
    EXPECT_EQ(Progress::LastLevel(), r.lastLevelAfter);
    EXPECT_EQ(MenuState::Current().valueLevel, r.valueLevel);
    EXPECT_EQ(Progress::CoinCount(), 900);
    EXPECT_EQ(Interstitials(), 0);
    // The next scene must not start frozen.
    EXPECT_EQ(sw::Time::timeScale(), 1);
  }
}

// Pressing skip alone only asks for the ad, so the panel goes on holding. GoOn commits to the
// normal way on, and a reward that arrives afterwards must neither skip the level nor store
// progress.
TEST_F(LevelEndTest, AHeldLostPanelWithoutTheRewardLeadsOnOnlyByRetry) {
  LevelComplete* flow = EndLevel(2, false, 2, 900, {1}, true);
  Tap("SkipLevel");
  EXPECT_FALSE(SecondsUntilSceneChanges(3));
  flow->GoOn();
  AdsState::Current().pacing->levelRewardEvent.Invoke();  // too late: the way on has started
  std::optional<double> after = SecondsUntilSceneChanges();
  ASSERT_TRUE(after);
  // The second is counted from GoOn, not from the opening of the panel, which had already been
  // held for three.
  EXPECT_NEAR(*after, 1, 0.05);
  EXPECT_EQ(Scene(), "MainMenu");
  EXPECT_EQ(MenuState::Current().playLabel.text, "RETRY");
  EXPECT_EQ(Progress::LastLevel(), 2) << "a loss stores no progress";
  EXPECT_EQ(Interstitials(), 1);
}

// The shipped lost panel leads on by itself; a skip pressed in its wait holds it for the reward,
// which starts the next level as a level start; after RETRY the skip takes no press.
TEST_F(LevelEndTest, TheLostPanelLeadsOnBySelfAndSkipsOnlyBeforeRetry) {
  EndLevel(2, false, 2, 900, {1});
  std::optional<double> after = SecondsUntilSceneChanges();
  ASSERT_TRUE(after) << "no choice awaited";
  EXPECT_EQ(Scene(), "MainMenu");

  EndLevel(2, false, 2, 900, {1});
  // Pressed straight after the flow's first frame, well inside the one second wait that would
  // otherwise end in the main menu.
  Tap("SkipLevel");
  EXPECT_FALSE(SecondsUntilSceneChanges(3)) << "the skip's ad holds the panel";
  AdsState::Current().pacing->levelRewardEvent.Invoke();
  engine->Frame();
  EXPECT_EQ(Scene(), "3");
  // The event list also holds the failures logged by both level ends, so the start event is looked
  // for among them instead of being matched alone.
  EXPECT_THAT(Events(), testing::Contains("Level4Start"));

  LevelComplete* flow = EndLevel(2, false, 2, 900, {1});
  // The skip pressed in the previous part logged the same text that is now expected to be absent.
  sw::Debug::ClearCapture();
  flow->GoOn();
  Tap("SkipLevel");
  EXPECT_FALSE(sw::Debug::CapturedContains("MobilAdsShow Show_Rewarded")) << "no ad after RETRY";
  // Even a reward that is paid anyway has no effect after GoOn: the scene that follows is the main
  // menu and not level 3.
  AdsState::Current().pacing->levelRewardEvent.Invoke();
  EXPECT_TRUE(SecondsUntilSceneChanges());
  EXPECT_EQ(Scene(), "MainMenu");
}

TEST_F(LevelEndTest, TheSkipButtonCountsTheCooldownDownAndSaysHowLongToWait) {
  // Zero and anything below it mean ready. A positive rest is cut to whole seconds and not
  // rounded, so 12.7 shows 12, and 0.5 still shows a wait of 0 seconds.
  for (auto [remaining, caption] : {std::pair{0.f, "SKIP LEVEL"},
                                    {-0.01f, "SKIP LEVEL"},
                                    {0.5f, "SKIP IN 0s"},
                                    {12.7f, "SKIP IN 12s"}})
    EXPECT_EQ(SkipLevelButton::Caption(remaining), caption) << remaining;

  EndLevel(2, false, 2, 900, {1}, true);
  // The half second keeps the caption at 12 even if the frame below takes its own small share off
  // the cooldown.
  AdsState::Current().cooldowns.levelRewardRemaining = 12.5f;
  engine->Frame();
  EXPECT_EQ(GameObjectText("SkipLabel"), "SKIP IN 12s");
  Tap("SkipLevel");
  // The wait notice has no text object to appear on here, so its wording is checked through the
  // log line that reports this.
  EXPECT_TRUE(sw::Debug::CapturedContains("no poptext for \"Wait 12 seconds to skip level\""));
  EXPECT_FALSE(sw::Debug::CapturedContains("MobilAdsShow Show_Rewarded")) << "no ad while it waits";
  // Ending the cooldown by hand must free the button by the next frame, without a reload.
  AdsState::Current().cooldowns.levelRewardRemaining = 0;
  engine->Frame();
  EXPECT_EQ(GameObjectText("SkipLabel"), "SKIP LEVEL");
}

}  // namespace
}  // namespace stackway::test
