// Offer mode: the garage opens on the car a level end made available, for coins or for a
// rewarded ad, and taking the car or skipping it returns to the main menu.
#include "game/ads/ads_manager.h"
#include "game/progress/progress.h"
#include "game/ui/menu_state.h"
#include "garage_fixture.h"
#include "platform/storage/preferences.h"

namespace stackway::test {
namespace {

TEST_F(GarageTest, OfferForCoinsShowsTheBuyButtonAndTheNewCarCaption) {
  Player(600);
  Offer(1);
  Run(0.2);
  EXPECT_EQ(garage().id, 1);
  EXPECT_NEAR(PlatformX(), -15, 1e-3);
  EXPECT_FALSE(Shown("Left"));
  EXPECT_FALSE(Shown("Right"));
  EXPECT_TRUE(Shown("Skip"));
  EXPECT_FALSE(Shown("Home"));
  EXPECT_TRUE(Shown("Buy"));
  EXPECT_FALSE(Shown("Rewarded"));
  EXPECT_EQ(TextOf("Caption"), "NEW CAR");
  EXPECT_EQ(TextOf("Price"), "500");
  EXPECT_EQ(Plays("beep"), 1);  // the new-car sound
  EXPECT_EQ(GarageEvents(), 1);
}

TEST_F(GarageTest, OfferForAnAdShowsTheAdButtonAndKeepsTheCaption) {
  Player(100);
  Offer(1, /*forAd=*/true);
  EXPECT_TRUE(Shown("Rewarded"));
  EXPECT_FALSE(Shown("Buy"));
  EXPECT_EQ(Plays("beep"), 1);
  EXPECT_TRUE(Shown("Caption"));
  EXPECT_EQ(TextOf("Caption"), "TAKE IT");
}

// Buying the offered car selects it at once and opens the main menu, its play button labelled
// by how the level ended.
TEST_F(GarageTest, BuyingTheOfferSelectsItAndReturnsToTheMenu) {
  for (bool won : {true, false}) {
    SCOPED_TRACE(won);
    sw::Preferences::DeleteAll();
    Player(800);
    Offer(1, false, won);
    ASSERT_TRUE(Tap("Buy"));
    EXPECT_EQ(Progress::CoinCount(), 300);
    EXPECT_TRUE(Progress::isOpenedCar(1));
    EXPECT_EQ(Progress::SelectedCar(), 1);
    EXPECT_EQ(engine().activeSceneName(), "MainMenu");
    EXPECT_EQ(MenuState::Current().playLabel.text, won ? "NEXT" : "RETRY");
    EXPECT_TRUE(MenuState::Current().playLabel.replaced);
  }
}

TEST_F(GarageTest, SkippingTheOfferTakesNothing) {
  Player(800);
  Offer(1, false, false);
  ASSERT_TRUE(Tap("Skip"));
  EXPECT_EQ(engine().activeSceneName(), "MainMenu");
  EXPECT_EQ(Progress::CoinCount(), 800);
  EXPECT_FALSE(Progress::isOpenedCar(1));
  EXPECT_EQ(Progress::SelectedCar(), 0);
  EXPECT_EQ(MenuState::Current().playLabel.text, "RETRY");
}

// The watch-an-ad button asks the ad manager for a rewarded ad; its reward reaches EarnCar,
// which unlocks and selects the car without payment and returns to the menu.
TEST_F(GarageTest, AWatchedAdEarnsTheOfferedCar) {
  Player(100);
  sw::GameObject::Create("Ads")->AddComponent<AdsManager>();
  engine().Frame();
  Run(1);  // the rewarded ad loads
  Offer(2, /*forAd=*/true);
  ASSERT_TRUE(Tap("Rewarded"));
  EXPECT_EQ(engine().activeSceneName(), "Garage");  // the ad is up
  ASSERT_TRUE(engine().RunUntil([&] { return engine().activeSceneName() == "MainMenu"; }, 300));
  EXPECT_TRUE(Progress::isOpenedCar(2));
  EXPECT_EQ(Progress::SelectedCar(), 2);
  EXPECT_EQ(Progress::CoinCount(), 100);
}

}  // namespace
}  // namespace stackway::test
