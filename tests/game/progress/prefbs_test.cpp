/*
 * Checks the Prefbs accessors against the raw Preferences store, which pins both what the game
 * reads and the key and value that end up stored. The fixture opens the store in a temporary
 * folder before each test and closes it afterwards, and the tests mostly write through one
 * interface and read through the other. Coins depend on call order: until OpenedGame has run,
 * CoinCount() reports the opening bonus, whatever is stored.
 */
#include "game/progress/prefbs.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "game/progress/types.h"
#include "platform/engine/log.h"
#include "platform/engine/reflection.h"
#include "platform/storage/preferences.h"
#include "support/temp_folder.h"

namespace stackway {
namespace {

using sw::Preferences;

// Each test plays a fresh install on a store file of its own.
class PrefbsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sw::Debug::SetEcho(false);
    Preferences::Open(folder_.path());
  }
  void TearDown() override {
    Preferences::Close();
    // A static that outlives the test, so the 40 set by one test would otherwise become the bonus
    // in the next.
    Prefbs::OpeningCoinValue = 250;
    sw::Debug::SetEcho(true);
  }

  sw::testing::TempFolder folder_{"stackway-progress"};
};

TEST_F(PrefbsTest, FreshInstallReadsDefaultsWithoutWritingAnything) {
  EXPECT_TRUE(Prefbs::IsFirstOpening());
  EXPECT_EQ(Prefbs::CoinCount(), 250);
  EXPECT_EQ(Prefbs::PlayerName(), "NEW PLAYER");
  EXPECT_EQ(Prefbs::SelectedCar(), 0);
  EXPECT_EQ(Prefbs::LastLevel(), 0);
  EXPECT_EQ(Prefbs::ColorChoice(), 0);
  EXPECT_TRUE(Prefbs::IsOnSound());
  EXPECT_TRUE(Prefbs::IsOnVibrate());
  EXPECT_FALSE(Prefbs::isRated());
  EXPECT_FALSE(Prefbs::isOpenedCar(0));
  EXPECT_FALSE(Prefbs::isShowedCar(0));
  // The defaults come from the getters alone; a read that stored its default would leave one of
  // these keys behind.
  for (const char* key : {"coin", "firstOpen", "name", "sound", "vibrate"})
    EXPECT_FALSE(Preferences::HasKey(key)) << key;
}

TEST_F(PrefbsTest, OpeningBonusIsGrantedOnce) {
  Prefbs::OpenedGame();
  EXPECT_EQ(Preferences::GetInt("coin"), 250);
  EXPECT_EQ(Preferences::GetInt("firstOpen"), 1);
  EXPECT_FALSE(Prefbs::IsFirstOpening());

  // 90 differs from the bonus, so a second grant would show up as 250.
  Prefbs::SetCoinCount(90);
  Prefbs::OpenedGame();
  EXPECT_EQ(Prefbs::CoinCount(), 90);
  Preferences::Open(folder_.path());  // and across runs
  Prefbs::OpenedGame();
  EXPECT_EQ(Prefbs::CoinCount(), 90);
}

TEST_F(PrefbsTest, CoinsWrittenBeforeTheBonusAreReplacedByIt) {
  // The write does reach the store, but the read ignores it while the first opening is pending.
  // OpenedGame then overwrites the 500 and does not add to it: the result is 250, not 750.
  Prefbs::CoinCount(500);
  EXPECT_EQ(Preferences::GetInt("coin"), 500);
  EXPECT_EQ(Prefbs::CoinCount(), 250);
  Prefbs::OpenedGame();
  EXPECT_EQ(Prefbs::CoinCount(), 250);
  EXPECT_EQ(Preferences::GetInt("coin"), 250);
}

TEST_F(PrefbsTest, BonusIsTheOpeningCoinValue) {
  Prefbs::OpeningCoinValue = 40;
  EXPECT_EQ(Prefbs::CoinCount(), 40);
  Prefbs::OpenedGame();
  EXPECT_EQ(Preferences::GetInt("coin"), 40);
}

TEST_F(PrefbsTest, IntegersAreStoredUnchanged) {
  // Without this, CoinCount() would return the bonus for each value written below.
  Prefbs::OpenedGame();
  for (int value : {-75, INT_MIN, INT_MAX, 0}) {
    Prefbs::CoinCount(value);
    EXPECT_EQ(Prefbs::CoinCount(), value);
    Prefbs::SelectedCar(value);
    EXPECT_EQ(Preferences::GetInt("yourCar"), value);
    Prefbs::LastLevel(value);
    EXPECT_EQ(Preferences::GetInt("level"), value);
    Prefbs::ColorChoice(value);
    EXPECT_EQ(Preferences::GetInt("color"), value);
  }
}

TEST_F(PrefbsTest, PlayerNameOnlyReplacesTheEmptyString) {
  for (const char* name : {"", "  ", "Ada", "NEW PLAYER "}) {
    Prefbs::PlayerName(name);
    // The store keeps the name exactly as given, even when empty; the default is put in on
    // reading. Blanks are not trimmed, so two spaces count as a name.
    EXPECT_EQ(Preferences::GetString("name"), name);
    EXPECT_EQ(Prefbs::PlayerName(), *name ? name : "NEW PLAYER");
  }
}

TEST_F(PrefbsTest, FlagsEncoding) {
  struct Case {
    const char* key;
    bool (*read)();
    void (*write)(bool);
    int storedForTrue;  // the settings are inverted
  };
  // Getter and setter share one name, and the type of the field being filled picks the overload.
  const Case cases[] = {
      {"sound", &Prefbs::IsOnSound, &Prefbs::IsOnSound, 0},
      {"vibrate", &Prefbs::IsOnVibrate, &Prefbs::IsOnVibrate, 0},
      {"rate", &Prefbs::isRated, &Prefbs::isRated, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    c.write(false);
    // Turning sound off stores 1 - 0 = 1, while an unrated game stores 1 - 1 = 0. This way a
    // missing key, read as 0, means sound on and not rated.
    EXPECT_EQ(Preferences::GetInt(c.key), 1 - c.storedForTrue);
    EXPECT_FALSE(c.read());
    c.write(true);
    EXPECT_EQ(Preferences::GetInt(c.key), c.storedForTrue);
    EXPECT_TRUE(c.read());
    Preferences::SetInt(c.key, 7);  // any non-zero value is the 1 side
    EXPECT_EQ(c.read(), c.storedForTrue == 1);
    Preferences::DeleteKey(c.key);  // absent is the 0 side
    EXPECT_EQ(c.read(), c.storedForTrue == 0);
  }
}

TEST_F(PrefbsTest, PerCarKeysAreThePrefixAndThePlainDecimalId) {
  struct Case {
    int id;
    const char* owned;
    const char* shown;
  };
  for (Case c : {Case{3, "car3", "cars3"}, Case{12, "car12", "cars12"}, Case{0, "car0", "cars0"},
                 Case{-1, "car-1", "cars-1"}}) {
    SCOPED_TRACE(c.owned);
    Prefbs::OpenCar(c.id);
    EXPECT_EQ(Preferences::GetInt(c.owned), 1);
    EXPECT_TRUE(Prefbs::isOpenedCar(c.id));
    // The two keys differ by a single letter, so opening a car must not mark it as shown too.
    EXPECT_FALSE(Prefbs::isShowedCar(c.id));
    Prefbs::ShowCar(c.id);
    EXPECT_EQ(Preferences::GetInt(c.shown), 1);
    EXPECT_TRUE(Prefbs::isShowedCar(c.id));
  }
  EXPECT_FALSE(Prefbs::isOpenedCar(1));  // "car12" is not car 1 and 2
  EXPECT_FALSE(Preferences::HasKey("car03"));
}

TEST_F(PrefbsTest, ResetSavesReturnsToAFreshInstall) {
  Prefbs::OpenedGame();
  Prefbs::CoinCount(900);
  Prefbs::PlayerName("Ada");
  Prefbs::OpenCar(2);
  // Off is the opposite of the default, so the reset is visible in the last check.
  Prefbs::IsOnSound(false);
  Prefbs().ResetSaves();
  EXPECT_TRUE(Prefbs::IsFirstOpening());
  EXPECT_EQ(Prefbs::CoinCount(), 250);
  // The 250 above would be reported even with 900 still stored, so the key itself has to be
  // checked.
  EXPECT_FALSE(Preferences::HasKey("coin"));
  EXPECT_EQ(Prefbs::PlayerName(), "NEW PLAYER");
  EXPECT_FALSE(Prefbs::isOpenedCar(2));
  EXPECT_TRUE(Prefbs::IsOnSound());
}

TEST_F(PrefbsTest, ResetSavesIsCallableByNameForButtonBindings) {
  RegisterProgressTypes();
  Prefbs::OpenCar(4);
  Prefbs component;
  // True shows that the name was found; the missing key below shows that the method ran.
  EXPECT_TRUE(sw::CallMethod(component, "ResetSaves"));
  EXPECT_FALSE(Preferences::HasKey("car4"));
}

}  // namespace
}  // namespace stackway
