// The configuration assets that ship in content/ keep the rules the game relies on.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "core_fixture.h"
#include "game/core/car_complete.h"
#include "game/core/scene_creator.h"
#include "game/runtime/game_runtime.h"

namespace stackway::test {
namespace {

class ShippedAssetsTest : public CoreTest {
 protected:
  // The shipped catalogue names car templates, which hold every kind of game component.
  void SetUp() override {
    // Must run before the base SetUp, which builds the engine, so that the component types are
    // known before a test loads the catalogue.
    RegisterAllTypes();
    CoreTest::SetUp();
  }
  std::filesystem::path ContentDir() const override { return {}; }  // the game's content/
};

TEST_F(ShippedAssetsTest, CarCatalogueLoadsAndKeepsItsRules) {
  const CarComplete& cars = ConfigAsset<CarComplete>();
  EXPECT_EQ(cars.name(), "CarComplete");
  // CoreTest clears the log capture at the end of SetUp, so this sees what was logged while the
  // asset loaded; it has to follow ConfigAsset.
  EXPECT_EQ(Complaints(), std::vector<std::string>{});
  EXPECT_TRUE(cars.Problems().empty());
  // Fatal on a short list, because entry 0 is indexed below.
  ASSERT_GE(cars.carEdits.size(), 8u);
  EXPECT_EQ(cars.carCount, static_cast<int>(cars.carEdits.size()));
  EXPECT_TRUE(cars.carEdits[0].isOpened) << "car 0 is open from the start";

  // The three figures form one key: two cars may share a speed, but not speed, acceleration time
  // and load together.
  std::set<std::tuple<float, float, float>> figures;
  bool rewarded = false, fixedColour = false;
  for (const auto& car : cars.carEdits) {
    SCOPED_TRACE(car.carName);
    EXPECT_FALSE(car.carName.empty());
    EXPECT_GE(car.speed, 300);
    EXPECT_LE(car.speed, 750);
    EXPECT_GE(car.accelerationTime, 0.2f);
    EXPECT_LE(car.accelerationTime, 3);
    EXPECT_GE(car.load, 0);
    EXPECT_LE(car.load, 15);
    EXPECT_TRUE(figures.insert({car.speed, car.accelerationTime, car.load}).second)
        << "driving figures repeat another car's";
    // Gathered over the whole loop and checked after it, since one such car is enough.
    rewarded |= car.isRewarded;
    if (car.onlyOneColor) {
      fixedColour = true;
      EXPECT_NE(car.gameColor, GameColors::None);
    }
    // Goes by carId, while the check before the loop goes by position.
    if (car.carId > 0) {
      EXPECT_FALSE(car.isOpened) << "only car 0 is owned from the start";
    }
  }
  EXPECT_TRUE(rewarded) << "a car unlocked by a rewarded ad";
  EXPECT_TRUE(fixedColour) << "a car with a fixed colour";

  // Compares every pair, so the entries need not be sorted. Cars that unlock at the same level may
  // have any prices; a later unlock must cost strictly more.
  for (const auto& a : cars.carEdits)
    for (const auto& b : cars.carEdits)
      if (a.openWhichLevel < b.openWhichLevel) {
        EXPECT_LT(a.price, b.price) << a.carName << " unlocks before " << b.carName;
      }
}

TEST_F(ShippedAssetsTest, LevelTuningLoadsWithARivalNamePool) {
  const SceneCreator& sc = ConfigAsset<SceneCreator>();
  EXPECT_EQ(sc.name(), "SceneCreator");
  EXPECT_EQ(Complaints(), std::vector<std::string>{});
  // Fatal, because the next lines dereference the skybox.
  ASSERT_TRUE(sc.skybox);
  EXPECT_EQ(sc.skybox->name(), "Sky");
  EXPECT_EQ(sc.skybox->shader(), "Sky");
  EXPECT_GE(sc.carNames.size(), 12u);
  std::set<std::string> names(sc.carNames.begin(), sc.carNames.end());
  // The set drops duplicates: 12 names with one repeated leave 11, and the sizes differ.
  EXPECT_EQ(names.size(), sc.carNames.size()) << "rival names repeat";
  EXPECT_EQ(names.count(""), 0u);
  // Percentages of the model's top speed: 50 turns a top speed of 600 into 300. Both ends of the
  // range are allowed.
  EXPECT_GE(sc.CarSpeedPercent, 0);
  EXPECT_LE(sc.CarSpeedPercent, 200);
  EXPECT_GE(sc.EnemySpeedPercent, 0);
  EXPECT_LE(sc.EnemySpeedPercent, 200);
  EXPECT_GE(sc.sizeCollideScaleForBricks, 1);
  EXPECT_LE(sc.sizeCollideScaleForBricks, 5);
}

}  // namespace
}  // namespace stackway::test
