// The car body: creation and layout, free driving, the brick stack and the pickup rules.
#include "game/cars/base_car.h"

#include "car_fixture.h"
#include "game/level/brick.h"
#include "game/level/color_manager.h"
#include "game/level/level_context.h"
#include "game/level/power_object.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace stackway::test {
namespace {

using sw::Vector3;

// The layout is found by child index: child 3 is the turn point, child 4 the collector, and the
// front tires are children 2 and 3 of child 2. Reordering a car's children therefore changes which
// parts the code picks up.
TEST_F(CarTest, CreationFindsTheLayoutAndCentresTheGeometryOnTheTurnPoint) {
  BodyProbe* car = MakeBody();
  sw::Transform& t = car->transform();
  ASSERT_TRUE(car->stack().Collector());
  EXPECT_EQ(car->stack().Collector(), t.GetChild(4));
  EXPECT_EQ(car->leftFrontTire.get(), t.GetChild(2)->GetChild(2));
  EXPECT_EQ(car->rightFrontTire.get(), t.GetChild(2)->GetChild(3));
  EXPECT_EQ(car->rigidbody.get(), car->GetComponent<sw::PhysicsBody>());
  // The centre of mass keeps the turn point's original (0, 0, -2), although the turn point itself
  // ends up at (0, 0, -1).
  EXPECT_TRUE(Near(car->rigidbody->centerOfMass(), {0, 0, -2}));
  // Half of the turn point's (0, 0, -2) comes off the capsule and each child; the collector,
  // after the turn point, moves by half of the turn point's already shifted (0, 0, -1).
  EXPECT_TRUE(Near(car->GetComponent<sw::CapsuleCollider>()->center(), {0, 0.5f, 1}));
  EXPECT_TRUE(Near(t.GetChild(0)->localPosition(), {0, 0, 1}));
  EXPECT_TRUE(Near(t.GetChild(1)->localPosition(), {0, 1, 1}));
  EXPECT_TRUE(Near(t.GetChild(3)->localPosition(), {0, 0, -1}));
  // Taking half of (0, 0, -1) away adds 0.5 to z, so the collector goes from -1 to -0.5. Measured
  // against the unshifted turn point it would have moved a whole unit.
  EXPECT_TRUE(Near(t.GetChild(4)->localPosition(), {0, 1, -0.5f}));
}

// Child 4 doesn't exist here, so the collector set in the template stays, the missing tire stays
// empty and the children are not shifted.
TEST_F(CarTest, ACarWithFewerThanFiveChildrenKeepsItsEditorReferences) {
  sw::GameObject* go = sw::Instantiate(*Template("ShortCar"));
  auto* car = go->GetComponent<BodyProbe>();
  EXPECT_EQ(car->stack().Collector(), go->transform().GetChild(1));
  EXPECT_FALSE(car->leftFrontTire);
  EXPECT_TRUE(Near(go->transform().GetChild(0)->localPosition(), {0, 0, -2}));
}

// Both components see the same children. A second shift would halve the turn point again, from -1
// to -0.5, so the -1 shows that only one of them moved the geometry.
TEST_F(CarTest, TwoCarBodiesOnOneObjectShiftItsGeometryOnce) {
  sw::GameObject* go = sw::Instantiate(*Template("TwinCar"));
  ASSERT_EQ(go->GetComponents<BodyProbe>().size(), 2u);
  EXPECT_TRUE(Near(go->transform().GetChild(3)->localPosition(), {0, 0, -1}));
  for (BodyProbe* car : go->GetComponents<BodyProbe>())
    EXPECT_EQ(car->stack().Collector(), go->transform().GetChild(4));
}

TEST_F(CarTest, GetSpeedLoadsTheCatalogueEntryByPosition) {
  BodyProbe* car = MakeBody();
  car->GetSpeed(0);
  EXPECT_FLOAT_EQ(car->speed().TopSpeed(), 600);
  EXPECT_FLOAT_EQ(car->speed().LoadPerBrick(), 5);
  EXPECT_FLOAT_EQ(car->speed().Acceleration(), 300);  // 600 / 2 s
  EXPECT_EQ(car->myColor, GameColors::Blue);
}

// Catalogue entry 1 comes in a single colour. The rival is loaded first because the paint material
// is shared: once the player's car has put its texture there, the check for an untouched material
// could no longer hold.
TEST_F(CarTest, OnlyThePlayersCarTakesTheColourOfASingleColourModel) {
  sw::Material* paint = sw::SceneService<LevelContext>().colors->materialCar.get();
  BodyProbe* rival = MakeBody({}, GameColors::Red);
  rival->GetSpeed(1);
  EXPECT_EQ(rival->myColor, GameColors::Red);
  EXPECT_EQ(paint->GetTexture(sw::Material::kBaseMap), nullptr);
  EXPECT_FLOAT_EQ(rival->speed().Acceleration(), 600);  // 300 / 0.5 s

  BodyProbe* player = MakeBody({5, 0, 0}, GameColors::Red);
  player->player = true;
  player->GetSpeed(1);
  // The player's car was made red, so green can only have come from the catalogue entry. Texture 3
  // is CarGreen in the order in which the fixture fills the list.
  EXPECT_EQ(player->myColor, GameColors::Green);
  EXPECT_EQ(paint->GetTexture(sw::Material::kBaseMap),
            sw::SceneService<LevelContext>().colors->textureCars[3].get());
}

TEST_F(CarTest, GetSpeedOutsideTheCatalogueKeepsTheValuesAndSaysWhy) {
  BodyProbe* car = MakeBody();
  // Set by hand to a value that entry 0 doesn't have, so it can be seen to survive the failed
  // lookup.
  car->speed_.TopSpeed(123);
  car->GetSpeed(7);
  EXPECT_FLOAT_EQ(car->speed().TopSpeed(), 123);
  EXPECT_TRUE(sw::Debug::CapturedContains("no car at catalogue position 7"));
}

TEST_F(CarTest, FreeDrivingScalesTheSpeedByTheStepAndAddsOneStepOfGravity) {
  BodyProbe* car = MakeBody();
  car->GetSpeed(0);
  car->speed_.Accelerate(true);
  car->speed_.RunAt(600);
  car->MoveInFree();
  // 600 * 0.02 = 12 units per second along the car's forward axis.
  EXPECT_TRUE(Near(car->velocity, {0, 0, 12}));
  // The car's own velocity stays free of gravity; only the body gets the extra -9.81 * 0.02 =
  // -0.196 on y.
  EXPECT_TRUE(Near(car->rigidbody->velocity(), {0, -9.81f * 0.02f, 12}));
}

TEST_F(CarTest, LoadStopsTheCarButItStillSinksAtAConstantRate) {
  MakeLevel();
  BodyProbe* car = MakeBody({0, 10, 0});
  car->GetSpeed(0);
  Stack(*car, 4);
  car->speed_.Accelerate(true);
  car->speed_.TopSpeed(20);
  car->speed_.RunAt(20);  // 4 bricks * 5 = 20: nothing left to move with
  car->drive = true;
  Steps(1);
  float y1 = car->transform().position().y;
  // Ten steps of 0.02 s at 0.196 units per second sink the car by about 0.039. A fall that
  // gathered speed would cover several times that.
  Steps(10);
  float y2 = car->transform().position().y;
  EXPECT_NEAR(car->transform().position().z, 0, 1e-4f);
  EXPECT_NEAR(car->rigidbody->velocity().y, -9.81f * 0.02f, 1e-4f);
  // The body's velocity is rewritten every step, so the fall never speeds up.
  EXPECT_NEAR(y1 - y2, 10 * 0.02f * 9.81f * 0.02f, 1e-3f);
}

// Nine bricks are stacked first so that the new one has a visible height to climb. The field brick
// only gets hidden and loses its collider; what rises is a separate object on the stack.
TEST_F(CarTest, TakenBricksRiseToTheirPlaceInTheStack) {
  MakeLevel();
  BodyProbe* car = MakeBody({2, 0, 3});
  Stack(*car, 9);
  Brick* field = FieldBrick({5, 4.5f, 8}, GameColors::Blue);
  ASSERT_TRUE(car->PickUpBrick(*field));
  EXPECT_FALSE(field->visible);
  EXPECT_FALSE(field->GetComponent<sw::BoxCollider>()->enabled());
  sw::GameObject* tenth = car->stack().Top();
  EXPECT_EQ(&tenth->transform().parent()->gameObject(), &car->stack().Collector()->gameObject());
  // The brick already hangs under the collector but still stands where the field brick lay, so the
  // climb starts from the field and not from the car.
  EXPECT_TRUE(Near(tenth->transform().position(), {5, 4.5f, 8}));
  // 20 frames, enough for the climb to end before the resting place is checked.
  Run(0.4f);
  // n * (s + 0.1) with s = 1: the tenth brick (n = 9) rests at 9.9.
  EXPECT_TRUE(Near(tenth->transform().localPosition(), {0, 9.9f, 0}));
  EXPECT_TRUE(Near(car->stack().At(0)->transform().localPosition(), {0, 0, 0}));
  EXPECT_TRUE(Near(tenth->transform().localEulerAngles(), {90, 0, 0}, 1e-2f));
  auto* stacked = tenth->GetComponent<Brick>();
  EXPECT_EQ(stacked->myColor, GameColors::Blue);
  EXPECT_FALSE(tenth->GetComponent<sw::BoxCollider>()->enabled());
  EXPECT_EQ(tenth->GetComponent<sw::MeshRenderer>()->sharedMaterial(),
            sw::Resources::Load<sw::Material>("Blue"));
  EXPECT_EQ(car->GetBricksCount(), 10);
}

// One row of the pickup table: the brick a blue car meets and what should follow. For neutral
// bricks `revealed` is also the colour the brick must carry as its old colour afterwards.
struct PickupCase {
  const char* name;
  GameColors brick;
  GameColors oldColor;
  bool taken;
  GameColors revealed;  // the colour the platform lays out in return, None: nothing
};

TEST_F(CarTest, WhichFieldBricksABlueCarTakes) {
  const PickupCase cases[] = {
      {"its own colour", GameColors::Blue, GameColors::None, true, GameColors::None},
      {"a third colour", GameColors::Red, GameColors::None, false, GameColors::None},
      {"neutral, never coloured", GameColors::None, GameColors::None, true, GameColors::Blue},
      {"neutral, shed by a red car", GameColors::None, GameColors::Red, true, GameColors::Red},
  };
  MakeLevel();
  sw::SceneService<LevelContext>().hasDestroyPower =
      sw::SceneService<LevelContext>().hasNoDestroyPower = true;  // plain reveals only
  for (const PickupCase& c : cases) {
    // A new car for each row, so the brick count starts from zero every time.
    BodyProbe* car = MakeBody();
    Brick* b = FieldBrick({1, 4.5f, 1}, c.brick, c.oldColor);
    // The platform is shared by the rows and keeps what earlier ones revealed, so the counts are
    // taken before the pickup and only the difference is compared: 1 if that colour was laid out,
    // otherwise 0.
    int blue = Shown(*platforms[0], GameColors::Blue);
    int red = Shown(*platforms[0], GameColors::Red);
    EXPECT_EQ(car->PickUpBrick(*b), c.taken) << c.name;
    EXPECT_EQ(car->GetBricksCount(), c.taken ? 1 : 0) << c.name;
    EXPECT_EQ(b->visible, !c.taken) << c.name;
    EXPECT_EQ(Shown(*platforms[0], GameColors::Blue) - blue, c.revealed == GameColors::Blue)
        << c.name;
    EXPECT_EQ(Shown(*platforms[0], GameColors::Red) - red, c.revealed == GameColors::Red) << c.name;
    // A neutral brick that never had a colour is charged to the car that took it, here blue; one
    // shed by a red car stays in red's share.
    if (c.brick == GameColors::None) {
      EXPECT_EQ(b->oldColor, c.revealed) << c.name << ": the share it belongs to";
    }
  }
}

// Release shortens the list but leaves the object in the hierarchy, so after two calls the list
// holds one brick and the collector three. Each frame removes one surplus child, 3 to 2 to 1, and
// the third frame finds none to remove.
TEST_F(CarTest, BricksLeftUnderTheCollectorGoOnePerFrame) {
  BodyProbe* car = MakeBody();
  Stack(*car, 3);
  // Two leave the list but still hang under the collector.
  car->stack_.Release();
  car->stack_.Release();
  engine->Frame();
  EXPECT_EQ(car->stack().Collector()->childCount(), 2);
  engine->Frame();
  EXPECT_EQ(car->stack().Collector()->childCount(), 1);
  engine->Frame();
  EXPECT_EQ(car->stack().Collector()->childCount(), 1);
}

// The pickup is a brick as well as a power. Taking it fills the car's power slot, adds nothing to
// the stack, and makes the platform lay out one brick in the car's colour.
TEST_F(CarTest, APowerPickupGivesItsPowerAndTheFieldGetsTheShareBack) {
  MakeLevel();
  BodyProbe* car = MakeBody({}, GameColors::Yellow);
  sw::GameObject* pickup = sw::Instantiate(*Template("DestroyPower"), {3, 4.5f, 3}, {});
  sw::SceneService<LevelContext>().hasDestroyPower =
      sw::SceneService<LevelContext>().hasNoDestroyPower = true;  // plain reveals only
  car->PickUpPower(*pickup->GetComponent<PowerObject>());
  EXPECT_TRUE(car->power().Holds(PowerType::Destroy));
  EXPECT_FALSE(car->power().Holds(PowerType::NonDestroy));
  ASSERT_TRUE(car->power().Aura());
  EXPECT_EQ(car->power().Aura()->transform().parent(), &car->transform());
  auto* brick = pickup->GetComponent<Brick>();
  EXPECT_EQ(brick->oldColor, GameColors::Yellow);
  EXPECT_FALSE(brick->visible);
  EXPECT_EQ(Shown(*platforms[0], GameColors::Yellow), 1);
  // The object outlives the call and goes with the next frame, so its brick is read before that
  // frame and the reference is expected to be empty after it.
  sw::Ref<sw::GameObject> gone = pickup;
  engine->Frame();
  EXPECT_FALSE(gone);
  EXPECT_EQ(car->GetBricksCount(), 0);
}

}  // namespace
}  // namespace stackway::test
