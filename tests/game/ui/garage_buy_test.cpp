// Taking a car in browse mode: buying with coins, selecting, and the unlock presentation.
#include "game/progress/progress.h"
#include "garage_fixture.h"
#include "platform/render/animation.h"
#include "platform/ui/image.h"

namespace stackway::test {
namespace {

TEST_F(GarageTest, BuyingWithExactlyThePriceLeavesNoCoins) {
  Player(500);
  Browse();
  garage().NextCar(false);
  Run(0.7);
  ASSERT_TRUE(Tap("Buy"));
  EXPECT_EQ(Progress::CoinCount(), 0);
  EXPECT_TRUE(Progress::isOpenedCar(1));
  EXPECT_EQ(TextOf("Coins"), "0");
  EXPECT_FALSE(Shown("Buy"));
  EXPECT_TRUE(Shown("Unlocked"));
  Run(1.3);
  EXPECT_EQ(Progress::SelectedCar(), 1);
  EXPECT_TRUE(Shown("Play"));
  EXPECT_FALSE(Shown("Unlocked"));
  EXPECT_EQ(engine().activeSceneName(), "Garage");  // browse mode stays
}

TEST_F(GarageTest, OneCoinShortChangesNothing) {
  Player(499);
  Browse();
  garage().NextCar(false);
  Run(0.7);
  ASSERT_TRUE(Tap("Buy"));
  EXPECT_TRUE(sw::GameObject::Find("NotEnough")->GetComponent<sw::Animation>()->isPlaying());
  EXPECT_EQ(Plays("tick"), 1);
  Run(1.5);
  EXPECT_EQ(Progress::CoinCount(), 499);
  EXPECT_FALSE(Progress::isOpenedCar(1));
  EXPECT_EQ(Progress::SelectedCar(), 0);
  EXPECT_TRUE(Shown("Buy"));
  EXPECT_FALSE(Shown("Unlocked"));
  EXPECT_EQ(TextOf("Coins"), "499");
}

// The badge turns green and fades in and back out over a second, then the buy button's image
// fades in over 0.2 s, and only then is the car selected.
TEST_F(GarageTest, UnlockPresentationTiming) {
  Player(900);
  Browse();
  garage().NextCar(false);
  Run(0.7);
  garage().BuyThisCar();
  sw::Image& badge = *sw::GameObject::Find("Unlocked")->GetComponent<sw::Image>();
  EXPECT_NEAR(badge.color().g, 1, 1e-6);
  EXPECT_NEAR(badge.color().r, 0, 1e-6);
  EXPECT_NEAR(badge.color().a, 0, 1e-6);
  Run(0.5);
  EXPECT_NEAR(badge.color().a, 1, 0.05);
  Run(0.52);
  EXPECT_LT(badge.color().a, 0.05);
  EXPECT_EQ(Progress::SelectedCar(), 0);
  Run(0.08);
  EXPECT_EQ(Progress::SelectedCar(), 0);  // 1.1 s: the button's fade still runs
  Run(0.15);
  EXPECT_EQ(Progress::SelectedCar(), 1);  // 1.25 s
  EXPECT_TRUE(Shown("Play"));
}

TEST_F(GarageTest, SelectMakesAnOwnedCarTheOneToDrive) {
  Player(0);
  Progress::OpenCar(1);
  Browse();
  garage().NextCar(false);
  Run(0.7);
  ASSERT_TRUE(Tap("Select"));
  EXPECT_EQ(Progress::SelectedCar(), 1);
  EXPECT_TRUE(Shown("Play"));
  EXPECT_FALSE(Shown("Select"));
}

}  // namespace
}  // namespace stackway::test
