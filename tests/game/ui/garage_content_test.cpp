// The shipped "Garage" scene: it loads with the whole game, its showroom holds one inert model
// per catalogue car, and its buttons reach the garage through the pointer path.
#include <cstdlib>

#include "game/ads/ads_manager.h"
#include "game/cars/base_car.h"
#include "game/core/car_complete.h"
#include "game/progress/progress.h"
#include "game/ui/car_unlock_panel.h"
#include "game/ui/free_car_offer.h"
#include "game/ui/menu_state.h"
#include "game/ui/name_text.h"
#include "garage_fixture.h"
#include "platform/engine/log.h"
#include "platform/physics/physics_body.h"
#include "platform/render/animation.h"
#include "platform/ui/ui_draw_list.h"

namespace stackway::test {
namespace {

class ShippedGarageTest : public GarageTest {
 protected:
  std::filesystem::path ContentDir() const override { return std::getenv("STACKWAY_CONTENT_DIR"); }

  // Steps right until car `id` is shown.
  void StepTo(int id) {
    while (garage().id < id) {
      ASSERT_TRUE(Tap("Right"));
      Run(0.7);
    }
  }
};

TEST_F(ShippedGarageTest, ShowroomHoldsOneInertModelPerCar) {
  Player(250);
  Browse();
  Run(0.5);
  EXPECT_FALSE(sw::Debug::CapturedContains("error: "));
  sw::Transform& platform = *garage().carPlatform;
  ASSERT_EQ(platform.childCount(), static_cast<int>(ConfigAsset<CarComplete>().carEdits.size()));
  for (int i = 0; i < platform.childCount(); ++i) {
    sw::GameObject& model = platform.GetChild(i)->gameObject();
    EXPECT_TRUE(model.GetComponentsInChildren<BaseCar>(true).empty()) << i;
    EXPECT_TRUE(model.GetComponentsInChildren<sw::PhysicsBody>(true).empty()) << i;
    EXPECT_TRUE(model.GetComponentsInChildren<NameText>(true).empty()) << i;
    EXPECT_NEAR(model.transform().localPosition().x, 15.0f * i, 1e-4) << i;
  }
}

TEST_F(ShippedGarageTest, ButtonsReachTheGarage) {
  Player(250);
  Browse();
  StepTo(1);
  EXPECT_EQ(TextOf("CarName"), ConfigAsset<CarComplete>().carEdits[1].carName);
  ASSERT_TRUE(Shown("Buy"));
  EXPECT_EQ(TextOf("Price"), std::to_string(ConfigAsset<CarComplete>().carEdits[1].price));
  ASSERT_TRUE(Tap("Buy"));  // 250 coins are not enough
  EXPECT_TRUE(Shown("Buy")->GetComponent<sw::Animation>()->isPlaying());
  EXPECT_EQ(Progress::CoinCount(), 250);
  // The player is told why nothing was bought, and the message goes away again.
  Run(0.5);
  EXPECT_NE(sw::BuildUiDrawList().FindLabel("NOT ENOUGH COINS"), nullptr);
  Run(1.5);
  EXPECT_EQ(sw::BuildUiDrawList().FindLabel("NOT ENOUGH COINS"), nullptr);
  ASSERT_TRUE(Tap("Red"));
  EXPECT_EQ(Progress::ColorChoice(), 1);
  int rewarded = 0;
  while (!ConfigAsset<CarComplete>().carEdits[rewarded].isRewarded)
    ++rewarded;
  StepTo(rewarded);
  EXPECT_TRUE(Shown("Rewarded"));
  ASSERT_TRUE(Tap("Left"));
  Run(0.7);
  EXPECT_EQ(garage().id, rewarded - 1);
  ASSERT_TRUE(Tap("Home"));
  engine().Frame();
  EXPECT_EQ(engine().activeSceneName(), "MainMenu");
}

TEST_F(ShippedGarageTest, OfferIsTakenWithTheBuyButton) {
  const auto& car = ConfigAsset<CarComplete>().carEdits[2];
  Player(car.price);
  Offer(2);
  EXPECT_EQ(TextOf("Caption"), "NEW CAR");
  ASSERT_TRUE(Tap("Buy"));
  EXPECT_EQ(Progress::SelectedCar(), 2);
  EXPECT_EQ(Progress::CoinCount(), 0);
  EXPECT_EQ(engine().activeSceneName(), "MainMenu");
}

// The free-car button asks for a rewarded ad; its reward opens the free-car panel over the
// showroom, which grants the next car not yet had. Each of the panel's buttons opens the garage
// afresh: one drives the car granted, the other keeps the car driven until now.
TEST_F(ShippedGarageTest, TheFreeCarPanelGrantsTheNextCarForARewardedAd) {
  struct Case {
    const char* button;
    bool drives;
  } cases[] = {{"Drive", true}, {"Later", false}};
  sw::GameObject::Create("Ads")->AddComponent<AdsManager>();
  engine().Frame();
  Run(1);  // the rewarded ad loads
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Player(250);
    Browse();
    const int granted = CarUnlockPanel::NextFreeCar();
    ASSERT_GT(granted, 0);
    ASSERT_TRUE(Tap("FreeCar"));
    EXPECT_EQ(Shown("FreeCarPanel"), nullptr) << "the ad comes first";
    ASSERT_TRUE(engine().RunUntil([] { return Shown("FreeCarPanel") != nullptr; }, 300));
    engine().Frame();  // the panel starts
    EXPECT_TRUE(Progress::isOpenedCar(granted));
    EXPECT_FALSE(Progress::isOpenedCar(granted + 1)) << "one car per reward";
    EXPECT_EQ(TextOf("FreeCarName"), ConfigAsset<CarComplete>().carEdits[granted].carName);
    for (const char* hidden : {"CarPlatform", "Left", "Right", "FreeCar"})
      EXPECT_EQ(Shown(hidden), nullptr) << hidden << " shows beside the panel";
    ASSERT_NE(Shown("FreeCarStand"), nullptr);
    sw::Transform& stand = Shown("Stand")->transform();
    ASSERT_EQ(stand.childCount(), 1);
    EXPECT_TRUE(stand.GetChild(0)->gameObject().GetComponentsInChildren<BaseCar>(true).empty());

    ASSERT_TRUE(Tap(c.button));
    Run(0.2);
    EXPECT_EQ(Progress::SelectedCar(), c.drives ? granted : 0);
    EXPECT_EQ(Shown("FreeCarPanel"), nullptr);
    ASSERT_NE(Shown("CarPlatform"), nullptr) << "the garage opens afresh";
    EXPECT_EQ(garage().id, c.drives ? granted : 0);
    EXPECT_NE(Shown("Play"), nullptr);
    EXPECT_TRUE(Progress::isOpenedCar(granted));
  }
}

// Pressed before its ad has loaded, the free-car button says so and takes the ad once it has
// loaded; with no ad to come it says to try later, and a later press starts afresh.
TEST_F(ShippedGarageTest, TheFreeCarButtonWaitsForAnAdStillLoading) {
  struct Case {
    const char* what;
    bool adsRun;
  } cases[] = {{"no ad comes", false}, {"the ad loads", true}};  // the manager outlives scenes
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.adsRun) {
      sw::GameObject::Create("Ads")->AddComponent<AdsManager>();
      engine().Frame();  // the ads start loading
    }
    Player(250);
    Browse();
    auto says = [](const char* line) { return sw::BuildUiDrawList().FindLabel(line) != nullptr; };
    ASSERT_TRUE(Tap("FreeCar"));
    EXPECT_TRUE(says(FreeCarOffer::kLoading));
    if (c.adsRun) {
      ASSERT_TRUE(engine().RunUntil([] { return Shown("FreeCarPanel") != nullptr; },
                                    static_cast<int>(FreeCarOffer::kAdWait * 60) + 300))
          << "the ad came once loaded, and paid";
      continue;
    }
    Run(FreeCarOffer::kAdWait + 0.1);
    EXPECT_TRUE(says(FreeCarOffer::kNoAd));
    EXPECT_EQ(Shown("FreeCarPanel"), nullptr);
    Run(1.5);
    ASSERT_TRUE(Tap("FreeCar"));
    EXPECT_TRUE(says(FreeCarOffer::kLoading)) << "a new press waits afresh";
  }
}

// No free car where the garage has a car of its own on offer, nor once every car is had.
TEST_F(ShippedGarageTest, TheFreeCarButtonHidesWithNothingToGive) {
  Player(250);
  Browse();
  EXPECT_NE(Shown("FreeCar"), nullptr);
  Offer(2);
  EXPECT_EQ(Shown("FreeCar"), nullptr) << "offer mode";
  MenuState::Current().garage.buyCar = false;
  const int cars = static_cast<int>(ConfigAsset<CarComplete>().carEdits.size());
  for (int car = 0; car < cars; ++car)
    Progress::OpenCar(car);
  Browse();
  EXPECT_EQ(Shown("FreeCar"), nullptr) << "every car had";
  EXPECT_EQ(Progress::SelectedCar(), 0);
}

}  // namespace
}  // namespace stackway::test
