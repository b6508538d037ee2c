/*
 * Checks a pickup's pulsing size and what happens when a car uses it. A recorder installed in the
 * engine stands in for the cars and keeps the aura, car and kind it was given.
 */
#include "game/level/power_object.h"

#include "level_fixture.h"
#include "recording_level_cars.h"

namespace stackway::test {
namespace {

using sw::Vector3;

class PowerObjectTest : public LevelTest {
 protected:
  PowerObject& Pickup(const char* kind) {
    return *sw::Instantiate(*Template(kind))->GetComponent<PowerObject>();
  }
};

TEST_F(PowerObjectTest, PulsesBetweenItsSizesEveryHalfPeriod) {
  // Each run lasts one half period, 25 frames, so the samples fall on the turning points.
  PowerObject& p = Pickup("DestroyPower");  // time 0.5, from 1 to 1.5
  const float expected[] = {1.5f, 1.0f, 1.5f, 1.0f};
  for (float scale : expected) {
    Run(0.5f);
    EXPECT_NEAR(p.transform().localScale().x, scale, 1e-4f);
  }
}

TEST_F(PowerObjectTest, UsePowerPutsTheAuraOnTheCarAndRemovesThePickup) {
  const std::vector<RecordingLevelCars::Power>& given =
      engine->Install<RecordingLevelCars>().powers;
  sw::Transform& car = sw::GameObject::Create("Car")->transform();
  car.position({5, 0, 5});
  sw::GameObject* front = sw::GameObject::Create("Front");
  front->transform().SetParent(&car, false);
  front->transform().localPosition({0, 1, 2});

  for (const char* kind : {"DestroyPower", "NonDestroyPower"}) {
    PowerObject& p = Pickup(kind);
    sw::Ref<sw::GameObject> pickup = &p.gameObject();
    p.UsePower(car);
    // The pickup goes away with the frame, after which the reference is dead and the tracking
    // handle reads as empty.
    engine->Frame();
    EXPECT_FALSE(pickup) << kind;
  }
  ASSERT_EQ(given.size(), 2u);
  EXPECT_EQ(given[0].kind, PowerType::Destroy);
  EXPECT_EQ(given[1].kind, PowerType::NonDestroy);
  for (const RecordingLevelCars::Power& g : given) {
    EXPECT_EQ(g.car, &car);
    EXPECT_EQ(g.aura->transform().parent(), &car);
    // The aura hangs on the car but sits at its "Front" child: (5, 0, 5) plus (0, 1, 2).
    EXPECT_TRUE(Near(g.aura->transform().position(), {5, 1, 7}));
  }
}

}  // namespace
}  // namespace stackway::test
