// The free-car panel grants the first catalogue car that is neither owned nor open from the
// start, stands it as an inert model turning on its stand, and hides itself when there is none.
#include "game/cars/base_car.h"
#include "game/core/car_complete.h"
#include "game/progress/progress.h"
#include "game/ui/car_unlock_panel.h"
#include "garage_fixture.h"
#include "platform/physics/physics_body.h"
#include "support/expected_assertions.h"

namespace stackway::test {
namespace {

TEST_F(GarageTest, PanelGrantsTheFirstCarNotHad) {
  Player(0);
  Progress::OpenCar(1);
  ASSERT_TRUE(Succeeded(engine().LoadSceneNow("Panel")));
  engine().Frame();
  ASSERT_TRUE(Shown("FreeCar"));
  EXPECT_TRUE(Progress::isOpenedCar(2));
  EXPECT_FALSE(Progress::isOpenedCar(3));
  EXPECT_EQ(Progress::SelectedCar(), 0);
  sw::Transform& stand = sw::GameObject::Find("Stand")->transform();
  ASSERT_EQ(stand.childCount(), 1);
  sw::Transform& model = *stand.GetChild(0);
  EXPECT_TRUE(Near(model.localPosition(), {}));
  EXPECT_TRUE(Near(model.localEulerAngles(), {}));
  engine().Frame();
  EXPECT_EQ(model.gameObject().GetComponent<BaseCar>(), nullptr);
  EXPECT_EQ(model.gameObject().GetComponent<sw::PhysicsBody>(), nullptr);
  EXPECT_TRUE(Near(model.position(), {0, 0, 5}));  // it stands; nothing drives or drops it
  // The stand turns the car about its upright, in place.
  sw::Vector3 facing = model.forward();
  Run(0.5);
  float turned = sw::Vector3::Angle(facing, model.forward());
  EXPECT_NEAR(turned, CarUnlockPanel::kTurnSpeed * 0.5f, 2);
  EXPECT_TRUE(Near(model.position(), {0, 0, 5}));
  ASSERT_TRUE(Tap("Take"));
  EXPECT_EQ(Progress::SelectedCar(), 2);
}

// With every car had the panel hides itself and changes nothing; a carCount beyond the list
// (reported when the catalogue loads) stops at the list's end.
TEST_F(GarageTest, PanelHidesWhenEveryCarIsHad) {
  for (int carCount : {4, 6}) {
    SCOPED_TRACE(carCount);
    ConfigAsset<CarComplete>().carCount = carCount;
    Player(0);
    for (int car = 1; car < 4; ++car)
      Progress::OpenCar(car);
    ASSERT_TRUE(Succeeded(engine().LoadSceneNow("Panel")));
    engine().Frame();
    EXPECT_EQ(Shown("FreeCar"), nullptr);
    EXPECT_EQ(sw::GameObject::Find("Stand")->transform().childCount(), 0);
    EXPECT_EQ(Progress::SelectedCar(), 0);
  }
}

}  // namespace
}  // namespace stackway::test
