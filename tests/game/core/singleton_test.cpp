#include <gtest/gtest.h>

#include "core_fixture.h"
#include "game/core/car_complete.h"
#include "game/core/scene_creator.h"
#include "game/core/singleton_script.h"
#include "game/core/singleton_script_dont_destroy.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"

namespace stackway::test {
namespace {

class Panel final : public SingletonScript<Panel> {
 public:
  int registrations = 0;

 protected:
  void OnRegistered() override { ++registrations; }
};

class Music final : public SingletonScriptDontDestroy<Music> {
 public:
  int registrations = 0;

 protected:
  void OnRegistered() override { ++registrations; }
};

using SingletonTest = CoreTest;

TEST_F(SingletonTest, SceneSingletonIsTheLastCreatedAndGoesStaleWithItsScene) {
  Panel* first = sw::GameObject::Create("First")->AddComponent<Panel>();
  EXPECT_EQ(Panel::Instance(), first);
  Panel* second = sw::GameObject::Create("Second")->AddComponent<Panel>();
  EXPECT_EQ(Panel::Instance(), second);
  EXPECT_EQ(first->registrations, 1);
  EXPECT_EQ(second->registrations, 1);

  sw::SceneManager::LoadScene("second");
  engine->Frame();
  EXPECT_EQ(Panel::Instance(), nullptr) << "the old scene's instance reads empty, not dangling";
  Panel* next = sw::GameObject::Create("Next")->AddComponent<Panel>();
  EXPECT_EQ(Panel::Instance(), next);
}

TEST_F(SingletonTest, PersistentSingletonKeepsTheFirstAndRemovesOnlyALaterComponent) {
  sw::GameObject* keeperObject = sw::GameObject::Create("Keeper");
  Music* first = keeperObject->AddComponent<Music>();
  EXPECT_EQ(Music::Instance(), first);
  EXPECT_TRUE(keeperObject->persistent());

  sw::Ref<sw::GameObject> copyObject = sw::GameObject::Create("Copy");
  sw::Ref<Music> copy = copyObject->AddComponent<Music>();
  EXPECT_EQ(Music::Instance(), first);
  EXPECT_EQ(copy->registrations, 0);
  EXPECT_FALSE(copyObject->persistent());
  engine->Frame();
  EXPECT_FALSE(copy) << "the duplicate's component is gone";
  ASSERT_TRUE(copyObject) << "its scene object stays";
  EXPECT_EQ(copyObject->GetComponent<Music>(), nullptr);

  sw::SceneManager::LoadScene("second");
  engine->Frame();
  EXPECT_EQ(Music::Instance(), first) << "survives the scene load";
  EXPECT_FALSE(copyObject);
  EXPECT_EQ(first->registrations, 1);
}

TEST_F(SingletonTest, PersistentSingletonSlotIsTakenAgainOnceTheFirstIsDestroyed) {
  sw::GameObject* firstObject = sw::GameObject::Create("First");
  firstObject->AddComponent<Music>();
  sw::Destroy(firstObject);
  engine->Frame();
  EXPECT_EQ(Music::Instance(), nullptr);
  Music* second = sw::GameObject::Create("Second")->AddComponent<Music>();
  EXPECT_EQ(Music::Instance(), second);
}

TEST_F(SingletonTest, AbsentAssetGivesTheDefaultsAfterTheCreatingLineAndIsKept) {
  SceneCreator* sc = SceneCreator::Instance();
  ASSERT_NE(sc, nullptr);
  EXPECT_TRUE(sw::Debug::CapturedContains("Creating Resources/SceneCreator.asset"));
  EXPECT_EQ(Complaints(), std::vector<std::string>{}) << "an absent asset is no load error";
  EXPECT_EQ(sc->maxCoinValue, 600);
  EXPECT_EQ(sc->CarSpeedPercent, 100);
  EXPECT_EQ(sc->EnemySpeedPercent, 100);
  EXPECT_FLOAT_EQ(sc->sizeCollideScaleForBricks, 1);
  EXPECT_TRUE(sc->carNames.empty());
  EXPECT_FALSE(sc->skybox);

  sw::Debug::ClearCapture();
  EXPECT_EQ(SceneCreator::Instance(), sc) << "loaded once for the run";
  EXPECT_TRUE(sw::Debug::Captured().empty());
}

TEST_F(SingletonTest, AbsentCatalogueIsEmptyWithEntryDefaults) {
  CarComplete* cars = CarComplete::Instance();
  ASSERT_NE(cars, nullptr);
  EXPECT_TRUE(sw::Debug::CapturedContains("Creating Resources/CarComplete.asset"));
  EXPECT_EQ(cars->carCount, 0);
  EXPECT_TRUE(cars->carEdits.empty());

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
  CarComplete::GetInstance("Cars");
  CarComplete* cars = CarComplete::Instance();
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
  SceneCreator::GetInstance("Tuning");
  const SceneCreator& sc = *SceneCreator::Instance();
  EXPECT_EQ(Complaints(), std::vector<std::string>{});
  ASSERT_TRUE(sc.skybox);
  EXPECT_EQ(sc.skybox->shader(), "Sky");
  EXPECT_EQ(sc.carNames, (std::vector<std::string>{"Ada", "Bo"}));
  EXPECT_EQ(sc.EnemySpeedPercent, 80);
  EXPECT_EQ(sc.CarSpeedPercent, 100);
  ASSERT_EQ(sc.platforms.size(), 1u);
  EXPECT_EQ(sc.platforms[0].BridgeCount(), 2);
  EXPECT_EQ(sc.platforms[0].BrickCountPerCar(), 12);
  ASSERT_EQ(sc.cars.size(), 1u);
  EXPECT_EQ(sc.cars[0].color, GameColors::Yellow);
}

TEST_F(SingletonTest, BadAssetNamesTheFaultThenFallsBackToDefaults) {
  CarComplete::GetInstance("NotCars");
  EXPECT_TRUE(sw::Debug::CapturedContains("assets/NotCars.json"));
  EXPECT_TRUE(sw::Debug::CapturedContains("sped"));
  EXPECT_TRUE(sw::Debug::CapturedContains("Creating Resources/NotCars.asset"));
  EXPECT_TRUE(CarComplete::Instance()->carEdits.empty());
}

TEST_F(SingletonTest, CatalogueWithIdsOffTheirPositionsIsReported) {
  CarComplete::GetInstance("SwappedCars");
  EXPECT_TRUE(sw::Debug::CapturedContains(
      "assets/SwappedCars.json: carEdits[1] ('Swapped'): carId is 2, expected 1"));
  EXPECT_TRUE(sw::Debug::CapturedContains(
      "assets/SwappedCars.json: carCount is 3 but there are 2 entries"));
  EXPECT_EQ(CarComplete::Instance()->Problems().size(), 2u);
}

}  // namespace
}  // namespace stackway::test
