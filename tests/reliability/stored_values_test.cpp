// Stored choices outside their range: play uses colour 0, car 0 and level 0 and logs it once;
// the stored value stays until the player picks another.
#include "game/cars/car.h"
#include "game/cars/cars_context.h"
#include "game/ui/application_events.h"
#include "game_fixture.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_manager.h"
#include "platform/storage/preferences_store.h"
#include "platform/ui/text.h"

namespace stackway {
namespace {

using StoredValuesTest = testing::GameTest;

TEST_F(StoredValuesTest, ColourOrCarOutsideTheirRangePlaysAsZeroAndStaysStored) {
  struct Case {
    const char* key;
    int value;
    const char* logged;
  };
  const Case cases[] = {
      {"color", 7, "prefs: stored color=7 is outside 0..3; playing with 0"},
      {"color", -1, "prefs: stored color=-1 is outside 0..3"},
      {"yourCar", 99, "prefs: stored yourCar=99 is outside 0.."},
      {"yourCar", -5, "prefs: stored yourCar=-5 is outside 0.."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.value));
    // The previous case's game is gone before the store is written, and the cleared log makes the
    // count of 1 below cover this case alone. Nothing here empties the folder between cases:
    // color=-1 is still stored while the yourCar cases run, and its message has other text, so it
    // does not disturb their count.
    game_.reset();
    sw::Debug::ClearCapture();
    { sw::PreferencesStore(data()).SetInt(c.key, c.value); }
    StartGame();
    Play("0", 120);
    Play("0", 120);  // a second level start logs nothing new

    Car* car = sw::SceneService<CarsContext>().player.get();
    ASSERT_NE(car, nullptr);
    // Colour 0 is expected in the car cases too, since the colour left behind by the second case
    // is itself out of range.
    EXPECT_EQ(car->myColor, GameColors::Blue);
    EXPECT_EQ(CountLogged(c.logged), 1);
    // A second store opened on the folder reads what is on disk, so a fallback written back as 0
    // would show here.
    EXPECT_EQ(sw::PreferencesStore(data()).GetInt(c.key), c.value);
  }
}

TEST_F(StoredValuesTest, ANegativeLevelPlaysLevelZeroAndStaysStored) {
  { sw::PreferencesStore(data()).SetInt("level", -3); }
  StartGame();
  Play("MainMenu", 30);
  ApplicationEvents* menu = MainMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->levelNumber);
  // The label counts from one, so level 0, played in place of -3, reads "LEVEL 1".
  EXPECT_EQ(menu->levelNumber->text(), "LEVEL 1");

  menu->PlayLastLevel();
  engine().RunFrames(30);
  EXPECT_EQ(sw::SceneManager::activeSceneName(), "0");
  EXPECT_NE(sw::SceneService<CarsContext>().player.get(), nullptr);
  // By now the menu has shown the level and play has started from it, and the message must still
  // have come just once.
  EXPECT_EQ(CountLogged("prefs: stored level=-3 is outside 0..0; playing with 0"), 1);
  EXPECT_EQ(sw::PreferencesStore(data()).GetInt("level"), -3);
}

}  // namespace
}  // namespace stackway
