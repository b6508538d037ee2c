/*
 * Drives the main menu, its settings panel and the level list through taps, typed text and
 * scripted keys, and compares the labels, stored preferences, events and scenes that result. Each
 * test first puts Progress or MenuState into the state it needs and then loads the scene, which
 * reads that state as it starts. A press that changes the scene takes effect in a later frame, so
 * a frame is run before the new scene is checked.
 */
#include <gmock/gmock.h>

#include "game/progress/progress.h"
#include "game/ui/application_events.h"
#include "game/ui/menu_state.h"
#include "game/ui/settings_menu.h"
#include "menu_fixture.h"
#include "platform/engine/time.h"
#include "platform/storage/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"

namespace stackway::test {
namespace {

using ::testing::ElementsAre;

class MainMenuTest : public MenuTest {
 protected:
  // Walks the canvas's direct children, so it also finds a panel that is switched off. A missing
  // name throws, which fails the test with that name in the message.
  sw::GameObject& Panel(const std::string& name) {
    sw::Transform& canvas = sw::GameObject::Find("Canvas")->transform();
    for (sw::Transform* child : canvas.children())
      if (child->gameObject().name() == name) return child->gameObject();
    throw std::runtime_error("no " + name);
  }
  // Types `name` into the name input through a tap and the keyboard, and ends the edit.
  void EnterName(const std::string& name) {
    Tap("Name");
    sw::InputField::TypeText(name);
    sw::InputField::Submit();
  }
};

// The 250 coins must be both shown and stored, and the first-opening mark cleared with them, so
// that they are granted once.
TEST_F(MainMenuTest, AFreshInstallShowsTheOpeningCoinsTheDefaultNameAndLevelOne) {
  Load("MainMenu");
  EXPECT_EQ(GameObjectText("Coins"), "250");
  EXPECT_EQ(GameObjectText("NameHint"), "NEW PLAYER");
  EXPECT_EQ(GameObjectText("LevelLabel"), "LEVEL 1");
  EXPECT_EQ(GameObjectText("PlayLabel"), "PLAY");
  EXPECT_FALSE(Progress::IsFirstOpening()) << "the opening coins are granted";
  EXPECT_EQ(sw::Preferences::GetInt("coin"), 250);
}

TEST_F(MainMenuTest, EveryLevelBeatenWrapsPlayBackToTheFirstLevel) {
  // The level indexes end at 7, so 8 is one past the last and stands for every level beaten.
  Progress::LastLevel(8);
  Load("MainMenu");
  EXPECT_EQ(Progress::LastLevel(), 0);
  EXPECT_EQ(GameObjectText("LevelLabel"), "LEVEL 1");
  Tap("Play");
  engine->Frame();
  EXPECT_EQ(Scene(), "0");
  EXPECT_THAT(Events(), ElementsAre("Level1Start"));
}

// The one-off wins over the stored furthest level for a single play: index 3 shows LEVEL 4 and
// loads scene 3. Playing it uses it up, so the next visit shows LEVEL 6 for the stored 5.
TEST_F(MainMenuTest, AOneOffLevelPlaysOnceThenTheFurthestAgain) {
  Progress::LastLevel(5);
  MenuState::Current().valueLevel = 3;  // lost level index 3
  Load("MainMenu");
  EXPECT_EQ(GameObjectText("LevelLabel"), "LEVEL 4");
  Tap("Play");
  engine->Frame();
  EXPECT_EQ(Scene(), "3");
  Load("MainMenu");
  EXPECT_EQ(GameObjectText("LevelLabel"), "LEVEL 6");
  Tap("Play");
  engine->Frame();
  EXPECT_EQ(Scene(), "5");
  EXPECT_THAT(Events(), ElementsAre("Level4Start", "Level6Start"));
  EXPECT_EQ(sw::Time::timeScale(), 1);
}

TEST_F(MainMenuTest, ANameThatShowsNothingKeepsTheOldOneAndTheCaptionSaysWhy) {
  // The two refusals differ in timing: a control character changes the caption while the text is
  // being typed, whereas a name with nothing visible is only refused when the edit ends.
  const std::string prompt = "TAP YOUR NAME", invisible = "A NAME NEEDS A LETTER YOU CAN SEE",
                    control = "A NAME TAKES NO LINE BREAKS OR CONTROL KEYS";
  struct Case {
    const char* what;
    std::string typed;
    std::string whileTyping;  // the caption before the edit ends
    std::string stored;
    std::string after;  // the caption once it has
  };
  // The last two rows are accepted exactly as typed, with the zero-width space and the outer
  // blanks kept; one visible character is enough and nothing is trimmed.
  const Case cases[] = {
      {"blanks", "   ", prompt, "Ann", invisible},
      {"zero-width spaces", "\u200B\u200B\u200B", prompt, "Ann", invisible},
      {"joiners and a variation selector", "\u200D\u200C\uFE0F", prompt, "Ann", invisible},
      {"Hangul fillers and a no-break space", "\u3164\u00A0\uFFA0", prompt, "Ann", invisible},
      {"direction marks and a byte-order mark", "\u200E\u202E\uFEFF", prompt, "Ann", invisible},
      {"a newline alone", "\n", control, "Ann", invisible},
      {"a name split by a newline", "Bo\nLee", control, "Ann", invisible},
      {"a terminal's colour code", "\x1b[31mRed", control, "Ann", invisible},
      {"a zero-width space beside a letter", "\u200BX", prompt, "\u200BX", prompt},
      {"blanks around a name", " Bo ", prompt, " Bo ", prompt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The old name is stored again before each load, so an accepted name from one row cannot
    // become the old name of the next.
    Progress::PlayerName("Ann");
    Load("MainMenu");
    sw::InputField* input = sw::GameObject::Find("Name")->GetComponent<sw::InputField>();
    Tap("Name");
    sw::InputField::TypeText(c.typed);
    EXPECT_EQ(GameObjectText("NameCaption"), c.whileTyping);
    sw::InputField::Submit();
    // The stored name, the running menu state and the input must agree after every edit, whether
    // it was taken or refused.
    EXPECT_EQ(sw::Preferences::GetString("name"), c.stored);
    EXPECT_EQ(MenuState::Current().playerName, c.stored);
    EXPECT_EQ(input->text(), c.stored) << "a refused name puts the old one back into the input";
    EXPECT_EQ(GameObjectText("NameCaption"), c.after);
  }
}

TEST_F(MainMenuTest, TheCaptionGoesBackToItsPromptOnceANameIsTaken) {
  Load("MainMenu");
  EnterName("\u200B");
  ASSERT_EQ(GameObjectText("NameCaption"), "A NAME NEEDS A LETTER YOU CAN SEE");
  // Emptied so that nothing left from the refused edit can mix with the letters typed next.
  sw::GameObject::Find("Name")->GetComponent<sw::InputField>()->text("");
  EnterName("Cy");
  EXPECT_EQ(GameObjectText("NameCaption"), "TAP YOUR NAME");
  EXPECT_EQ(sw::Preferences::GetString("name"), "Cy");
}

TEST_F(MainMenuTest, ThePlayLabelFollowsTheLastLevelEndUntilAButtonLeavesByOpenScene) {
  MenuState::Current().playLabel.replaced = true;
  MenuState::Current().playLabel.text = "RETRY";
  Load("MainMenu");
  EXPECT_EQ(GameObjectText("PlayLabel"), "RETRY");
  // Set beforehand to show that the Garage button clears an offer left over from a level end; the
  // replaced play caption goes with it.
  MenuState::Current().garage.buyCar = true;
  Tap("Garage");
  engine->Frame();
  EXPECT_EQ(Scene(), "Garage");
  EXPECT_FALSE(MenuState::Current().garage.buyCar) << "the garage opens browsing";
  EXPECT_FALSE(MenuState::Current().playLabel.replaced);
  Load("MainMenu");
  EXPECT_EQ(GameObjectText("PlayLabel"), "PLAY");
}

TEST_F(MainMenuTest, TheSettingsSwitchesStoreApplyAndShowTheSettings) {
  // Stored before the load, so the menu has to apply it at its start: the volume is 0 and the
  // switch shows its off picture before anything is tapped.
  Progress::IsOnSound(false);
  Load("MainMenu");
  auto& settings = Panel("SettingsPanel");
  EXPECT_FALSE(settings.activeSelf());
  // The key is scripted for the coming frame, and two frames are run so that the press and its
  // effect are both over.
  sw::Input::script().Press(engine->time().frameCount + 1, sw::Key::Escape);
  engine->RunFrames(2);
  ASSERT_TRUE(settings.activeSelf()) << "the back key opens the settings here";
  auto* menu = settings.GetComponent<SettingsMenu>();
  EXPECT_EQ(menu->imageSound->sprite(), menu->soundOff.get());
  EXPECT_EQ(menu->imageVibrate->sprite(), menu->vibrateOn.get());
  EXPECT_EQ(sw::AudioListener::volume(), 0);

  Tap("Sound");
  EXPECT_EQ(sw::Preferences::GetInt("sound"), 0) << "stored inverted: 0 is on";
  EXPECT_EQ(sw::AudioListener::volume(), 1);
  EXPECT_EQ(menu->imageSound->sprite(), menu->soundOn.get());
  Tap("Vibrate");
  EXPECT_FALSE(Progress::IsOnVibrate());
  EXPECT_EQ(menu->imageVibrate->sprite(), menu->vibrateOff.get());
}

TEST_F(MainMenuTest, TheBackKeyAlternatesBetweenItsTwoActions) {
  Load("MainMenu");
  auto& settings = Panel("SettingsPanel");
  std::vector<bool> shown;
  for (int press = 0; press < 3; ++press) {
    sw::Input::script().Press(engine->time().frameCount + 1, sw::Key::Escape);
    engine->RunFrames(2);
    shown.push_back(settings.activeSelf());
  }
  // Opening and closing take turns on the same key, so the third press shows that the cycle begins
  // again.
  EXPECT_THAT(shown, ElementsAre(true, false, true)) << "escape, return, escape";
}

TEST_F(MainMenuTest, ClicksSoundRatingOpensTheStorePageAndQuitEndsTheRun) {
  Load("MainMenu");
  Tap("Play");
  const auto& plays = sw::Audio::recording()->plays();
  // Checked before a frame is run, so the click has to come from the press itself and not from the
  // level that loads afterwards.
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].clip, "tick") << "the click sound, as the finger goes down";
  engine->Frame();  // Play's level loads

  Load("MainMenu");
  // The Rate button sits on a panel that starts switched off, so the panel is shown before the
  // tap.
  Panel("SettingsPanel").SetActive(true);
  Tap("Rate");
  EXPECT_THAT(sw::Application::OpenedUrls(),
              ElementsAre("market://details?id=com.quorvel.stackway"));
  EXPECT_TRUE(Progress::isRated());

  sw::GameObject::Find("ApplicationEvents")->GetComponent<ApplicationEvents>()->Quit();
  EXPECT_TRUE(sw::Application::quitRequested());
}

TEST_F(MainMenuTest, WithoutABannerTheBannerAreaTakesNoHeight) {
  Load("MainMenu");
  auto* banner = sw::GameObject::Find("Banner")->GetComponent<sw::RectTransform>();
  // A height is forced first, so the 0 below must come from the banner area being collapsed during
  // the frame.
  banner->size.y = 150;
  engine->Frame();
  EXPECT_EQ(banner->screenRect().height, 0);
  EXPECT_NEAR(banner->screenRect().width, 720, 0.01) << "the width stays";
}

TEST_F(MainMenuTest, LevelButtonsOpenUpToTheFurthestLevelAndTheRestStayLocked) {
  // Index 2 is the furthest, so buttons 0 to 2 open and 3 to 7 stay locked. The captions count
  // from one, and the taps below try both sides of that border.
  Progress::LastLevel(2);
  Load("Levels");
  for (int level = 0; level < 8; ++level) {
    sw::GameObject* button = sw::GameObject::Find(std::to_string(level));
    ASSERT_NE(button, nullptr);
    bool open = level <= 2;
    SCOPED_TRACE(level);
    EXPECT_EQ(button->GetComponent<sw::Button>()->interactable(), open);
    EXPECT_EQ(button->transform().GetChild(1)->gameObject().activeSelf(), !open) << "the lock";
    EXPECT_EQ(button->transform().GetChild(0)->gameObject().GetComponent<sw::Text>()->text(),
              std::to_string(level + 1));
  }
  Tap("3");
  engine->Frame();
  EXPECT_EQ(Scene(), "Levels") << "a locked level ignores the press";
  Tap("2");
  engine->Frame();
  EXPECT_EQ(Scene(), "2");
  EXPECT_THAT(Events(), ElementsAre("Level3Start"));
}

TEST_F(MainMenuTest, RestartLogsAndReloadsTheLevelUnfrozen) {
  Load("0");
  // Frozen on purpose, to show that a restart sets time running again. The reloaded scene has the
  // same name, so the event and the time scale are what prove the restart.
  sw::Time::timeScale(0);
  sw::GameObject* holder = sw::GameObject::Create("Restarter");
  holder->AddComponent<ApplicationEvents>()->Restart();
  engine->Frame();
  EXPECT_EQ(Scene(), "0");
  EXPECT_EQ(sw::Time::timeScale(), 1);
  EXPECT_THAT(Events(), ElementsAre("Level1Restart"));
}

}  // namespace
}  // namespace stackway::test
