// What a car shows of its pickups and bumps: the swell of a taken brick, the puff, the sparks and
// the trail, and that none of it changes what the rules do with the stack.
#include "game/cars/car_effects.h"

#include "car_fixture.h"
#include "game/level/brick.h"
#include "game/level/brick_creator.h"
#include "game/level/level_context.h"
#include "platform/engine/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/render/material.h"
#include "platform/render/render_system.h"

namespace stackway::test {
namespace {

using sw::Vector3;

// Adds the render system to the car fixture and makes cars from a template that carries the
// effects in a child object. The tests read particles as billboards, so nothing has to be drawn.
class CarEffectsTest : public CarTest {
 protected:
  void SetUp() override {
    // The base SetUp creates the engine, so it has to run before anything is installed.
    CarTest::SetUp();
    engine->Install<sw::RenderSystem>();  // it moves the particles on
  }
  BodyProbe* MakeEffectsCar(Vector3 position) {
    sw::GameObject* go =
        sw::Instantiate(*Template("EffectsCar"), position, sw::Quaternion::identity());
    effects = go->GetComponentInChildren<CarEffects>();
    return go->GetComponent<BodyProbe>();
  }
  // Belongs to the car made last; null until MakeEffectsCar has run.
  CarEffects* effects = nullptr;
};

TEST_F(CarEffectsTest, ATakenBrickSwellsAndSettlesWherePickupPutsIt) {
  MakeLevel();
  BodyProbe* car = MakeEffectsCar({2, 0, 3});
  ASSERT_NE(effects, nullptr);
  Stack(*car, 1);
  Run(0.5f);
  Brick* field = FieldBrick({5, 4.5f, 8}, GameColors::Blue);
  ASSERT_TRUE(car->PickUpBrick(*field));
  sw::Transform& second = car->stack().Top()->transform();
  // Read before any frame has passed, so the swell must be applied by the pickup itself.
  EXPECT_GT(second.localScale().x, 1.5f) << "it pops out of the field";
  EXPECT_EQ(effects->puff->particleCount(), 20) << "a puff for each of the two bricks";
  std::vector<sw::Billboard> puff;
  effects->puff->AppendBillboards(puff);
  EXPECT_TRUE(Near(puff.back().position, {5, 4.5f, 8})) << "where the field brick lay";
  EXPECT_EQ(puff.back().color, StackColour(sw::SceneService<LevelContext>(), GameColors::Blue));
  Run(0.4f);
  EXPECT_TRUE(Near(second.localScale(), {1, 1, 1})) << "settled to its stacked size";
  // For the second brick n is 1 and s is 1, which gives 1.1. With s read from the swollen brick,
  // over 1.5, it would rest above 1.6.
  EXPECT_TRUE(Near(second.localPosition(), {0, 1.1f, 0})) << "n * (s + 0.1), s read unswollen";
}

// Shedding interrupts both the swell and the climb. If either went on running, it would pull the
// brick back to its stacked size or place after the fall had set its own.
TEST_F(CarEffectsTest, ABrickShedStraightAfterItWasTakenFallsAsShedBricksDo) {
  MakeLevel();
  BodyProbe* car = MakeEffectsCar({2, 0, 3});
  Brick* field = FieldBrick({5, 4.5f, 8}, GameColors::Blue);
  ASSERT_TRUE(car->PickUpBrick(*field));
  sw::GameObject* taken = car->stack().Top();
  Steps(2);  // still swollen and on its way up
  car->FallBricks();
  Run(0.6f);
  EXPECT_TRUE(Near(taken->transform().localScale(), {1.2f, 0.6f, 0.5f}))
      << "the shed size, not the stacked one";
  EXPECT_EQ(taken->transform().parent(), nullptr);
}

TEST_F(CarEffectsTest, ABumpThrowsSparksAndTheTrailFollowsInTheCarsColour) {
  MakeLevel();
  BodyProbe* car = MakeEffectsCar({0, 0, 0});
  BodyProbe* other = MakeBody({0, 0, 2});
  // A contact made by hand, halfway between the cars at z 0 and 2, so the sparks have a known
  // place to appear without a real crash.
  const sw::ContactPoint touched[] = {{{0, 0.5f, 1}, {0, 0, -1}, 0}};
  sw::Collision contact(*other->GetComponent<sw::Collider>(), touched, {});
  car->OnContactBegin(contact);
  std::vector<sw::Billboard> sparks;
  effects->sparks->AppendBillboards(sparks);
  ASSERT_FALSE(sparks.empty());
  EXPECT_TRUE(Near(sparks.front().position, {0, 0.5f, 1})) << "where the cars met";

  Steps(1);
  // Ten steps of 0.25 units draw the car 2.5 units along, which gives the trail a length to cover.
  for (int i = 1; i <= 10; ++i) {
    car->transform().position({0, 0, static_cast<float>(i) * 0.25f});
    Steps(1);
  }
  std::vector<sw::Billboard> trail;
  effects->trail->AppendBillboards(trail);
  ASSERT_GE(trail.size(), 4u);
  sw::Color blue = StackColour(sw::SceneService<LevelContext>(), GameColors::Blue);
  // Only the red and blue channels are compared, so the trail's opacity may differ from the stack
  // colour's.
  EXPECT_EQ(trail.back().color.r, blue.r);
  EXPECT_EQ(trail.back().color.b, blue.b);
}

}  // namespace
}  // namespace stackway::test
