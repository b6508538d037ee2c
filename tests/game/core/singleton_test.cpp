/*
 * Fetches the car catalogue and the level tuning through ConfigAsset and LoadConfigAsset and
 * compares both the objects and the log lines with what is expected. An absent asset gives an
 * object with default fields and a "Creating Resources/..." line, a present one gives its own
 * fields, and a malformed one reports its fault before the defaults are used. Since the log is
 * part of the behaviour tested, a test that asks for the same asset twice clears the capture in
 * between and then compares addresses.
 */
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "game/core/car_complete.h"
#include "game/core/scene_creator.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"

namespace stackway::test {
namespace {

using SingletonTest = CoreTest;

TEST_F(SingletonTest, AbsentAssetGivesTheDefaultsAfterTheCreatingLineAndIsKept) {
  SceneCreator* sc = &ConfigAsset<SceneCreator>();
  EXPECT_TRUE(sw::Debug::CapturedContains("Creating Resources/SceneCreator.asset"));
  EXPECT_EQ(Complaints(), std::vector<std::string>{}) << "an absent asset is no load error";
  EXPECT_EQ(sc->maxCoinValue, 600);
  EXPECT_EQ(sc->CarSpeedPercent, 100);
  EXPECT_EQ(sc->EnemySpeedPercent, 100);
  EXPECT_FLOAT_EQ(sc->sizeCollideScaleForBricks, 1);
  EXPECT_TRUE(sc->carNames.empty());
  EXPECT_FALSE(sc->skybox);

  // With the capture emptied, a line found below could only come from the second request.
  sw::Debug::ClearCapture();
  EXPECT_EQ(&ConfigAsset<SceneCreator>(), sc) << "loaded once for the run";
  EXPECT_TRUE(sw::Debug::Captured().empty());
}

TEST_F(SingletonTest, AbsentCatalogueIsEmptyWithEntryDefaults) {
  CarComplete* cars = &ConfigAsset<CarComplete>();
  EXPECT_TRUE(sw::Debug::CapturedContains("Creating Resources/CarComplete.asset"));
  EXPECT_EQ(cars->carCount, 0);
  EXPECT_TRUE(cars->carEdits.empty());

  // The empty catalogue has no entry to look at, so the entry defaults are read from one built
  // here.
  CarComplete::CarEditComplete entry;
  EXPECT_EQ(entry.openWhichLevel, 2);
  EXPECT_EQ(entry.carId, -1);
  EXPECT_EQ(entry.price, 1000);
  EXPECT_FLOAT_EQ(entry.speed, 600);
  EXPECT_FLOAT_EQ(entry.accelerationTime, 1);
  EXPECT_FLOAT_EQ(entry.load, 5);
  EXPECT_EQ(entry.gameColor, GameColors::Blue);
  EXPECT_FALSE(entry.isOpened || entry.isRewarded || entry.onlyOneColor);
}

TEST_F(SingletonTest, NamedAssetLoadsItsFieldsAndEnumNames) {
  CarComplete* cars = &LoadConfigAsset<CarComplete>("Cars");
  // This has to stop the test on failure, because carEdits[1] is read below.
  ASSERT_EQ(cars->carEdits.size(), 2u);
  EXPECT_EQ(cars->name(), "Cars");
  const auto& bolt = cars->carEdits[1];
  EXPECT_EQ(bolt.carName, "Bolt");
  EXPECT_EQ(bolt.openWhichLevel, 3);
  EXPECT_FLOAT_EQ(bolt.speed, 700);
  EXPECT_FLOAT_EQ(bolt.load, 5) << "unset fields keep their defaults";
  EXPECT_EQ(bolt.gameColor, GameColors::Green);
  EXPECT_EQ(sw::Debug::Captured(), std::vector<std::string>{});
}

TEST_F(SingletonTest, LevelTuningLoadsItsSkyAndBuildingRecords) {
  const SceneCreator& sc = LoadConfigAsset<SceneCreator>("Tuning");
  EXPECT_EQ(Complaints(), std::vector<std::string>{});
  ASSERT_TRUE(sc.skybox);
  EXPECT_EQ(sc.skybox->shader(), "Sky");
  EXPECT_EQ(sc.carNames, (std::vector<std::string>{"Ada", "Bo"}));
  // 80 has to come from the asset, since the default is 100; the car speed below it still equals
  // its default.
  EXPECT_EQ(sc.EnemySpeedPercent, 80);
  EXPECT_EQ(sc.CarSpeedPercent, 100);
  ASSERT_EQ(sc.platforms.size(), 1u);
  EXPECT_EQ(sc.platforms[0].BridgeCount(), 2);
  EXPECT_EQ(sc.platforms[0].BrickCountPerCar(), 12);
  ASSERT_EQ(sc.cars.size(), 1u);
  EXPECT_EQ(sc.cars[0].color, GameColors::Yellow);
}

TEST_F(SingletonTest, BadAssetNamesTheFaultThenFallsBackToDefaults) {
  const CarComplete& cars = LoadConfigAsset<CarComplete>("NotCars");
  // The report has to name the file and the word at fault, and the creating line shows that a
  // default object was made after all.
  EXPECT_TRUE(sw::Debug::CapturedContains("assets/NotCars.json"));
  EXPECT_TRUE(sw::Debug::CapturedContains("sped"));
  EXPECT_TRUE(sw::Debug::CapturedContains("Creating Resources/NotCars.asset"));
  EXPECT_TRUE(cars.carEdits.empty());
}

TEST_F(SingletonTest, CatalogueWithIdsOffTheirPositionsIsReported) {
  const CarComplete& cars = LoadConfigAsset<CarComplete>("SwappedCars");
  // An entry's carId must equal its index in carEdits, so id 2 at index 1 is one problem, and a
  // carCount of 3 over 2 entries is the other. Neither stops the asset from being returned.
  EXPECT_TRUE(sw::Debug::CapturedContains(
      "assets/SwappedCars.json: carEdits[1] ('Swapped'): carId is 2, expected 1"));
  EXPECT_TRUE(sw::Debug::CapturedContains(
      "assets/SwappedCars.json: carCount is 3 but there are 2 entries"));
  EXPECT_EQ(cars.Problems().size(), 2u);

  sw::Debug::ClearCapture();
  EXPECT_EQ(&LoadConfigAsset<CarComplete>("SwappedCars"), &cars) << "kept by the engine";
  EXPECT_TRUE(sw::Debug::Captured().empty()) << "reported once, when it was read";
}

}  // namespace
}  // namespace stackway::test
