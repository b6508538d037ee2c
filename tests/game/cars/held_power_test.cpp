// The power a car holds: one kind at a time, ended only by its own kind, and kept by a clone of
// the car under the data's two flags.
#include "game/cars/held_power.h"

#include "car_fixture.h"

namespace stackway::test {
namespace {

TEST(HeldPowerTest, OneKindAtATimeAndOnlyItsOwnKindEndsIt) {
  HeldPower power;
  EXPECT_FALSE(power.Holds(PowerType::Destroy));
  EXPECT_FALSE(power.Holds(PowerType::NonDestroy));
  power.Take(PowerType::Destroy, nullptr);
  power.Take(PowerType::NonDestroy, nullptr);
  EXPECT_FALSE(power.Holds(PowerType::Destroy)) << "the newer power replaces the held one";
  EXPECT_TRUE(power.Holds(PowerType::NonDestroy));
  power.End(PowerType::Destroy);
  EXPECT_TRUE(power.Holds(PowerType::NonDestroy)) << "an older power running out ends nothing";
  power.End(PowerType::NonDestroy);
  EXPECT_FALSE(power.Holds(PowerType::NonDestroy));
}

TEST_F(CarTest, ACloneOfACarHoldsTheSamePower) {
  for (PowerType kind : {PowerType::Destroy, PowerType::NonDestroy}) {
    BodyProbe* car = MakeBody();
    car->power().Take(kind, nullptr);
    auto* clone = sw::Instantiate(*car, {}, sw::Quaternion::identity());
    EXPECT_EQ(clone->power().Holds(PowerType::Destroy), kind == PowerType::Destroy);
    EXPECT_EQ(clone->power().Holds(PowerType::NonDestroy), kind == PowerType::NonDestroy);
  }
}

}  // namespace
}  // namespace stackway::test
