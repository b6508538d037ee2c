// Player names no keyboard should produce: ten thousand characters, control characters,
// invalid UTF-8. Each is stored cut to the name field's length, or refused whole when it holds
// control characters or broken bytes (the name before it stays), and shown without a crash, in
// the menu and on the car's label.
#include "game/progress/progress.h"
#include "game/ui/application_events.h"
#include "game/ui/menu_state.h"
#include "game_fixture.h"
#include "platform/input/input.h"
#include "platform/storage/preferences_store.h"
#include "platform/ui/control_tap.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_draw_list.h"

namespace stackway {
namespace {

using PlayerNameTest = testing::GameTest;

TEST_F(PlayerNameTest, OddNamesAreCutToTheFieldOrRefusedAndShownWithoutACrash) {
  struct Case {
    const char* what;
    std::string typed;
    std::string stored;  // the field holds 16 characters
  };
  std::string accents;
  for (int i = 0; i < 5000; ++i)
    accents += "\xc3\xa9";
  const Case cases[] = {
      {"ten thousand letters", std::string(10000, 'a'), std::string(16, 'a')},
      {"ten thousand two-byte letters", accents, accents.substr(0, 32)},
      {"control characters", "A\tB\nC\x01\x1b[2J\x7f", "Old"},
      {"stray continuation bytes", std::string(10000, '\x80'), "Old"},
      {"a cut-off sequence and bad leads", "ok\xe2\x82 \xff\xfe\xc3", "Old"},
  };
  StartGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Progress::PlayerName("Old");
    MenuState::Current().valueLevel = -1;
    Play("MainMenu", 10);
    ApplicationEvents* menu = MainMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(sw::TapControl("PlayerName"));
    engine().RunFrames(5);
    ASSERT_NE(sw::InputField::focused(), nullptr);
    // Typed as the desktop types: through the input room, so a recording holds it too.
    using Edit = sw::TextEvent;
    for (size_t i = sw::InputField::focused()->text().size(); i > 0; --i)
      sw::Input::state().Push(Edit{Edit::Kind::Backspace, {}});
    sw::Input::state().Push(Edit{Edit::Kind::Type, c.typed});
    sw::Input::state().Push(Edit{Edit::Kind::Submit, {}});
    engine().RunFrames(2);
    EXPECT_EQ(sw::PreferencesStore(data()).GetString("name"), c.stored);

    // Shown again by a fresh menu and on the car's label in a level.
    Play("MainMenu", 10);
    ASSERT_TRUE(MainMenu()->textNameHolder);
    EXPECT_EQ(MainMenu()->textNameHolder->text(), c.stored);
    EXPECT_NE(sw::BuildUiDrawList().FindLabel(c.stored), nullptr);
    Play("0", 30);
    EXPECT_NE(sw::BuildUiDrawList().FindLabel(c.stored), nullptr);
  }
}

TEST_F(PlayerNameTest, AHugeStoredNameIsShownWithoutACrash) {
  const std::string name = std::string(100000, '\xff') + "\n\x01";
  { sw::PreferencesStore(data()).SetString("name", name); }
  StartGame();
  Play("MainMenu", 10);
  EXPECT_NE(sw::BuildUiDrawList().FindLabel(name), nullptr);
  Play("0", 30);
  EXPECT_FALSE(sw::BuildUiDrawList().items.empty());
}

}  // namespace
}  // namespace stackway
