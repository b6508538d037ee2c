/*
 * Checks how saved progress maps to keys in the preferences store, and what is read when a key is
 * absent. Tests write through one side and read through the other, so the stored form is pinned as
 * well as the value returned. Coins are a special case: until OpenedGame has run, the count reads
 * as the opening bonus and ignores the store.
 */
#include "game/progress/progress.h"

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
class ProgressTest : public ::testing::Test {
 protected:
  // The folder is a member, so it exists before the store opens here and outlasts the closing in
  // TearDown.
  void SetUp() override {
    sw::Debug::SetEcho(false);
    Preferences::Open(folder_.path());
  }
  void TearDown() override {
    Preferences::Close();
    sw::Debug::SetEcho(true);
  }

  sw::testing::TempFolder folder_{"stackway-progress"};
};

TEST_F(ProgressTest, FreshInstallReadsDefaultsWithoutWritingAnything) {
  EXPECT_TRUE(Progress::IsFirstOpening());
  EXPECT_EQ(Progress::CoinCount(), 250);
  EXPECT_EQ(Progress::PlayerName(), "NEW PLAYER");
  EXPECT_EQ(Progress::SelectedCar(), 0);
  EXPECT_EQ(Progress::LastLevel(), 0);
  EXPECT_EQ(Progress::ColorChoice(), 0);
  // Sound and vibration are on by default because they are stored inverted: an absent key reads as
  // 0, which means on.
  EXPECT_TRUE(Progress::IsOnSound());
  EXPECT_TRUE(Progress::IsOnVibrate());
  EXPECT_FALSE(Progress::isRated());
  EXPECT_FALSE(Progress::isOpenedCar(0));
  EXPECT_FALSE(Progress::isShowedCar(0));
  for (const char* key : {"coin", "firstOpen", "name", "sound", "vibrate"})
    EXPECT_FALSE(Preferences::HasKey(key)) << key;
}

TEST_F(ProgressTest, OpeningBonusIsGrantedOnce) {
  Progress::OpenedGame();
  EXPECT_EQ(Preferences::GetInt("coin"), 250);
  EXPECT_EQ(Preferences::GetInt("firstOpen"), 1);
  EXPECT_FALSE(Progress::IsFirstOpening());

  // A balance other than 250 is needed to show that a second opening leaves the coins alone.
  Progress::SetCoinCount(90);
  Progress::OpenedGame();
  EXPECT_EQ(Progress::CoinCount(), 90);
  Preferences::Open(folder_.path());  // and across runs
  Progress::OpenedGame();
  EXPECT_EQ(Progress::CoinCount(), 90);
}

// The 500 does reach the store but is not read back, and the first opening then overwrites it with
// 250.
TEST_F(ProgressTest, CoinsWrittenBeforeTheBonusAreReplacedByIt) {
  Progress::CoinCount(500);
  EXPECT_EQ(Preferences::GetInt("coin"), 500);
  EXPECT_EQ(Progress::CoinCount(), 250);
  Progress::OpenedGame();
  EXPECT_EQ(Progress::CoinCount(), 250);
  EXPECT_EQ(Preferences::GetInt("coin"), 250);
}

TEST_F(ProgressTest, BonusIsTheOpeningCoinValue) {
  ASSERT_EQ(Progress::OpeningCoinValue, 250);
  Preferences::SetInt("coin", 40);  // whatever the store holds before the first opening
  EXPECT_EQ(Progress::CoinCount(), Progress::OpeningCoinValue);
  Progress::OpenedGame();
  EXPECT_EQ(Preferences::GetInt("coin"), Progress::OpeningCoinValue);
}

TEST_F(ProgressTest, IntegersAreStoredUnchanged) {
  // Without this the coin count would read 250 for each value in the loop.
  Progress::OpenedGame();
  // The extremes and the negative value show that nothing is clamped or treated as missing; a
  // stored 0 also comes back as 0.
  for (int value : {-75, INT_MIN, INT_MAX, 0}) {
    Progress::CoinCount(value);
    EXPECT_EQ(Progress::CoinCount(), value);
    Progress::SelectedCar(value);
    EXPECT_EQ(Preferences::GetInt("yourCar"), value);
    Progress::LastLevel(value);
    EXPECT_EQ(Preferences::GetInt("level"), value);
    Progress::ColorChoice(value);
    EXPECT_EQ(Preferences::GetInt("color"), value);
  }
}

// The default is applied on reading, so the empty string is stored as it is. Blanks and a trailing
// space count as real names and come back untouched.
TEST_F(ProgressTest, PlayerNameOnlyReplacesTheEmptyString) {
  for (const char* name : {"", "  ", "Ada", "NEW PLAYER "}) {
    Progress::PlayerName(name);
    EXPECT_EQ(Preferences::GetString("name"), name);
    EXPECT_EQ(Progress::PlayerName(), *name ? name : "NEW PLAYER");
  }
}

TEST_F(ProgressTest, FlagsEncoding) {
  struct Case {
    const char* key;
    bool (*read)();
    void (*write)(bool);
    int storedForTrue;  // the settings are inverted
  };
  // Each name appears twice because it is overloaded; the type of the field picks the reader for
  // the first and the writer for the second.
  const Case cases[] = {
      {"sound", &Progress::IsOnSound, &Progress::IsOnSound, 0},
      {"vibrate", &Progress::IsOnVibrate, &Progress::IsOnVibrate, 0},
      {"rate", &Progress::isRated, &Progress::isRated, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    c.write(false);
    // For sound, writing false stores 1 and writing true stores 0; for the rating it is the
    // reverse.
    EXPECT_EQ(Preferences::GetInt(c.key), 1 - c.storedForTrue);
    EXPECT_FALSE(c.read());
    c.write(true);
    EXPECT_EQ(Preferences::GetInt(c.key), c.storedForTrue);
    EXPECT_TRUE(c.read());
    Preferences::SetInt(c.key, 7);  // any non-zero value is the 1 side
    // A stored 7 therefore reads as sound off but as rated.
    EXPECT_EQ(c.read(), c.storedForTrue == 1);
    Preferences::DeleteKey(c.key);  // absent is the 0 side
    EXPECT_EQ(c.read(), c.storedForTrue == 0);
  }
}

TEST_F(ProgressTest, PerCarKeysAreThePrefixAndThePlainDecimalId) {
  struct Case {
    int id;
    const char* owned;
    const char* shown;
  };
  for (Case c : {Case{3, "car3", "cars3"}, Case{12, "car12", "cars12"}, Case{0, "car0", "cars0"},
                 Case{-1, "car-1", "cars-1"}}) {
    SCOPED_TRACE(c.owned);
    Progress::OpenCar(c.id);
    EXPECT_EQ(Preferences::GetInt(c.owned), 1);
    EXPECT_TRUE(Progress::isOpenedCar(c.id));
    // Owning a car and having shown it are separate flags under separate keys, so setting the
    // first must not set the second.
    EXPECT_FALSE(Progress::isShowedCar(c.id));
    Progress::ShowCar(c.id);
    EXPECT_EQ(Preferences::GetInt(c.shown), 1);
    EXPECT_TRUE(Progress::isShowedCar(c.id));
  }
  EXPECT_FALSE(Progress::isOpenedCar(1));  // "car12" is not car 1 and 2
  EXPECT_FALSE(Preferences::HasKey("car03"));
}

TEST_F(ProgressTest, ResetSavesReturnsToAFreshInstall) {
  Progress::OpenedGame();
  Progress::CoinCount(900);
  Progress::PlayerName("Ada");
  Progress::OpenCar(2);
  Progress::IsOnSound(false);
  // Called on a temporary object, yet it clears the shared store that the static functions read.
  Progress().ResetSaves();
  EXPECT_TRUE(Progress::IsFirstOpening());
  EXPECT_EQ(Progress::CoinCount(), 250);
  // The 250 above is the default for an unopened game, not a stored amount.
  EXPECT_FALSE(Preferences::HasKey("coin"));
  EXPECT_EQ(Progress::PlayerName(), "NEW PLAYER");
  EXPECT_FALSE(Progress::isOpenedCar(2));
  EXPECT_TRUE(Progress::IsOnSound());
}

TEST_F(ProgressTest, ResetSavesIsCallableByNameForButtonBindings) {
  // Calling a method by name works through the registered type description, so registration has to
  // come first.
  RegisterProgressTypes();
  Progress::OpenCar(4);
  Progress component;
  EXPECT_TRUE(sw::CallMethod(component, "ResetSaves"));
  EXPECT_FALSE(Preferences::HasKey("car4"));
}

}  // namespace
}  // namespace stackway
