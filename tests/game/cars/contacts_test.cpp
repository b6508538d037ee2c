// Contacts and brick loss: bumps between cars from both sides, stones, powers and their aura,
// shed bricks, and the final multiplier of the finish throw.
#include <string>
#include <vector>

#include "car_fixture.h"
#include "game/cars/auto_destroy.h"
#include "game/level/brick.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "game/progress/progress.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_body.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/sdk/vibration.h"

namespace stackway::test {
namespace {

using sw::Vector3;

// Contacts are handed to the cars' handlers by direct call, so a test decides which side hears a
// bump and in what order. The obstacles and auras it needs are built here, while bodies, stacks
// and the level come from the fixture.
class ContactsTest : public CarTest {
 protected:
  // What `car` hears when it runs into `other`.
  static void Bump(BaseCar& car, sw::GameObject& other) {
    // Only `car` reacts to this call; a bump felt by both sides takes a second call with the roles
    // swapped. `other` must already carry a collider, because the lookup is dereferenced
    // unchecked.
    sw::Collision contact(*other.GetComponent<sw::Collider>(), {}, {});
    car.OnContactBegin(contact);
  }
  sw::GameObject* Obstacle(const char* name, const char* tag, Vector3 position) {
    sw::GameObject* go = sw::GameObject::Create(name);
    go->tag(tag);
    go->transform().position(position);
    go->AddComponent<sw::BoxCollider>();
    return go;
  }
  // Gives `car` a power through an aura, as a pickup does.
  sw::GameObject* Power(BaseCar& car, PowerType kind) {
    // The aura is parented to the car, and SetTarget ties it to the car and the kind of power. The
    // pointer returned is a plain one, so a test that looks at the aura after it may have ended
    // keeps it in a sw::Ref.
    sw::GameObject* aura = sw::Instantiate(*Template("Aura"), &car.transform());
    aura->GetComponent<AutoDestroy>()->SetTarget(&car, kind, aura);
    return aura;
  }
};

// One bump between two cars: what each holds beforehand, whose handler runs first, and the stack
// counts expected once both handlers have run.
struct BumpCase {
  const char* name;
  int player, rival;                   // stack counts
  bool playerDestroys, rivalDestroys;  // Destroy powers held
  bool playerFirst;                    // whose handler runs first
  int playerAfter, rivalAfter;
};

TEST_F(ContactsTest, WhoShedsInABumpWithTheHandlersInEitherOrder) {
  // The second handler sees the stacks the first one left. With 4 against 4 and the player's
  // handler first, the rival sheds to 0; the rival's handler then compares 0 with 4, and the
  // player keeps its 4. With 2 against 5 the lighter car sheds in either order, so the result is
  // the same.
  const BumpCase cases[] = {
      {"fewer bricks shed", 2, 5, false, false, true, 0, 5},
      {"fewer bricks shed, other order", 2, 5, false, false, false, 0, 5},
      {"Destroy makes the heavier shed", 2, 5, true, false, true, 2, 0},
      {"Destroy makes the heavier shed, other order", 2, 5, true, false, false, 2, 0},
      {"equal: the first handler's other sheds", 4, 4, false, false, true, 4, 0},
      {"equal: the first handler's other sheds, other order", 4, 4, false, false, false, 0, 4},
      {"both Destroy: both shed", 3, 3, true, true, true, 0, 0},
  };
  MakeLevel();
  // Bodies from earlier cases stay in the scene, so each pair is set up 10 further along x than
  // the last.
  float x = 0;
  for (const BumpCase& c : cases) {
    BodyProbe* player = MakeBody({x, 0, 0});
    player->player = true;
    BodyProbe* rival = MakeBody({x + 3, 0, 0}, GameColors::Red);
    x += 10;
    Stack(*player, c.player);
    Stack(*rival, c.rival);
    // The power is taken with no aura object, since only holding it matters for who sheds.
    if (c.playerDestroys) player->power().Take(PowerType::Destroy, nullptr);
    if (c.rivalDestroys) rival->power().Take(PowerType::Destroy, nullptr);
    if (c.playerFirst) {
      Bump(*player, rival->gameObject());
      Bump(*rival, player->gameObject());
    } else {
      Bump(*rival, player->gameObject());
      Bump(*player, rival->gameObject());
    }
    EXPECT_EQ(player->GetBricksCount(), c.playerAfter) << c.name;
    EXPECT_EQ(rival->GetBricksCount(), c.rivalAfter) << c.name;
  }
}

TEST_F(ContactsTest, OnlyThePlayersHandlerSoundsAndVibrates) {
  MakeLevel();
  BodyProbe* player = MakeBody();
  player->player = true;
  BodyProbe* rival = MakeBody({3, 0, 0}, GameColors::Red);
  // Both handlers run, yet one sound and one vibration are expected, so the rival's call must add
  // nothing.
  Bump(*player, rival->gameObject());
  Bump(*rival, player->gameObject());
  EXPECT_EQ(Played(false), std::vector<std::string>{"collisionCar"});
  EXPECT_EQ(sw::Vibration::Recorded(), std::vector<int>{100});
  // The setting mutes vibration alone: the next bump brings the sounds to 2 while the vibrations
  // stay at 1.
  Progress::IsOnVibrate(false);
  Bump(*player, rival->gameObject());
  EXPECT_EQ(Played(false).size(), 2u);
  EXPECT_EQ(sw::Vibration::Recorded().size(), 1u);
}

TEST_F(ContactsTest, ShedBricksBecomeNeutralFieldBricksOnThePlatform) {
  MakeLevel();
  BodyProbe* car = MakeBody({0, 8, 0});
  Stack(*car, 3);
  // The bricks are noted before the fall, because the stack is empty afterwards and can no longer
  // lead to them.
  std::vector<sw::GameObject*> shed;
  for (int i = 0; i < car->GetBricksCount(); ++i)
    shed.push_back(car->stack().At(i));
  car->FallBricks();
  EXPECT_EQ(car->GetBricksCount(), 0);
  // Right after the fall each brick is loose and has a physics body. It is neutral already but
  // remembers blue in oldColor, which the refill at the end of this test depends on.
  for (sw::GameObject* b : shed) {
    EXPECT_EQ(b->transform().parent(), nullptr);
    EXPECT_NE(b->GetComponent<sw::PhysicsBody>(), nullptr);
    EXPECT_EQ(b->GetComponent<Brick>()->myColor, GameColors::None);
    EXPECT_EQ(b->GetComponent<Brick>()->oldColor, GameColors::Blue);
  }
  // By now the bricks must have settled: the physics body is gone, the collider is on, and size,
  // height and grey colour are those of a field brick.
  Run(0.6f);
  for (sw::GameObject* b : shed) {
    EXPECT_EQ(b->GetComponent<sw::PhysicsBody>(), nullptr);
    EXPECT_TRUE(b->GetComponent<sw::BoxCollider>()->enabled());
    EXPECT_TRUE(Near(b->transform().localScale(), {1.2f, 0.6f, 0.5f}));
    EXPECT_NEAR(b->transform().position().y, 4.5f, 1e-3f);  // platform 0 stands at y 0
    sw::Color grey = b->GetComponent<sw::MeshRenderer>()->color();
    EXPECT_TRUE(Near({grey.r, grey.g, grey.b}, {0.5f, 0.5f, 0.5f}));
  }
  // A car of another colour takes one, and the field gets a blue brick back.
  sw::SceneService<LevelContext>().hasDestroyPower =
      sw::SceneService<LevelContext>().hasNoDestroyPower = true;
  BodyProbe* red = MakeBody({5, 0, 0}, GameColors::Red);
  // Counted after the red car exists and just before the pickup, so the difference of 1 comes from
  // the pickup alone. The cell that returns is blue, the brick's old colour, not red, the taker's.
  int blue = Shown(*platforms[0], GameColors::Blue);
  EXPECT_TRUE(red->PickUpBrick(*shed[0]->GetComponent<Brick>()));
  EXPECT_EQ(Shown(*platforms[0], GameColors::Blue), blue + 1);
}

TEST_F(ContactsTest, NonDestroyKeepsTheStack) {
  MakeLevel();
  BodyProbe* car = MakeBody();
  Stack(*car, 3);
  Power(*car, PowerType::NonDestroy);
  car->FallBricks();
  EXPECT_EQ(car->GetBricksCount(), 3);
}

// The expected yaw is in degrees, and `feedback` is compared with the number of sounds and of
// vibrations separately, not with their sum.
struct StoneCase {
  const char* name;
  bool destroys, keeps;  // powers held
  int bricksAfter;
  float yawAfter;
  const char* layer;
  size_t feedback;  // collision sounds and vibrations
};

TEST_F(ContactsTest, WhatAStoneDoesToThePlayersCar) {
  const StoneCase cases[] = {
      {"no power", false, false, 0, 90, "Car", 1},
      {"NonDestroy", false, true, 3, 90, "NonCollisionCar", 1},
      {"Destroy", true, false, 3, 0, "Car", 0},
  };
  MakeLevel();
  // The stone stands 50 units from where the cars are made, so it acts through the direct Bump
  // call and not by a real collision.
  sw::GameObject* stone = Obstacle("Rock", "Stone", {50, 0, 0});
  for (const StoneCase& c : cases) {
    sw::Vibration::Clear();
    // Vibrations are cleared for each case, but the list of played clips keeps growing, so sounds
    // are measured as a difference from this count.
    size_t sounds = Played(false).size();
    BodyProbe* car = MakeBody();
    car->player = true;
    Stack(*car, 3);
    if (c.destroys) Power(*car, PowerType::Destroy);
    if (c.keeps) Power(*car, PowerType::NonDestroy);
    Bump(*car, *stone);
    // Gives the turn time to finish before the yaw is read. Only the Destroy case expects the car
    // to stay at 0 degrees.
    Run(0.6f);
    EXPECT_EQ(car->GetBricksCount(), c.bricksAfter) << c.name;
    EXPECT_NEAR(car->transform().eulerAngles().y, c.yawAfter, 0.1f) << c.name;
    EXPECT_EQ(sw::Layers::LayerToName(car->gameObject().layer()), c.layer) << c.name;
    EXPECT_EQ(sw::Vibration::Recorded().size(), c.feedback) << c.name;
    EXPECT_EQ(Played(false).size() - sounds, c.feedback) << c.name;
    sw::Destroy(&car->gameObject());
  }
}

TEST_F(ContactsTest, APowerLastsTenPointEightSecondsOfGameTime) {
  BodyProbe* car = MakeBody();
  sw::SceneService<LevelContext>().hasDestroyPower = true;
  // The Ref tests false once the aura is destroyed, which the last check relies on.
  sw::Ref<sw::GameObject> aura = Power(*car, PowerType::Destroy);
  float start = sw::Time::time();
  // The two waits bracket the expiry at 10.8 s: the power must still be held at 10.75 and be gone
  // by 10.9. The last argument caps the frames, so a clock that stands still cannot hang the test.
  engine->RunUntil([&] { return sw::Time::time() - start >= 10.75f; }, 2000);
  EXPECT_TRUE(car->power().Holds(PowerType::Destroy));
  EXPECT_TRUE(sw::SceneService<LevelContext>().hasDestroyPower);
  engine->RunUntil([&] { return sw::Time::time() - start >= 10.9f; }, 100);
  EXPECT_FALSE(car->power().Holds(PowerType::Destroy));
  EXPECT_FALSE(sw::SceneService<LevelContext>().hasDestroyPower);
  EXPECT_FALSE(aura);
}

TEST_F(ContactsTest, ANewPowerEndsTheOldOneAtOnce) {
  BodyProbe* car = MakeBody();
  sw::SceneService<LevelContext>().hasDestroyPower =
      sw::SceneService<LevelContext>().hasNoDestroyPower = true;
  // Held by Ref because the second pickup ends this aura, and the test asks later whether it is
  // gone.
  sw::Ref<sw::GameObject> first = Power(*car, PowerType::Destroy);
  sw::GameObject* second = Power(*car, PowerType::NonDestroy);
  EXPECT_FALSE(car->power().Holds(PowerType::Destroy));
  EXPECT_TRUE(car->power().Holds(PowerType::NonDestroy));
  EXPECT_EQ(car->power().Aura(), second);
  // A rival hears its powers too.
  EXPECT_EQ(Played(true), (std::vector<std::string>{"brickDestroy", "brickNonDestroy"}));
  // The power changes hands at once, but the old aura object is checked only after a frame has
  // run.
  engine->Frame();
  EXPECT_FALSE(first);
  // Only an expiry clears the field's flag of a kind.
  EXPECT_TRUE(sw::SceneService<LevelContext>().hasDestroyPower);
}

struct MultiplierCase {
  const char* name;  // of the object to the car's left; nullptr: nothing there
  int expected;
};

TEST_F(ContactsTest, FinishPointReadsTheMultiplierToTheLeft) {
  // The number is read from the start of the name and stops at the first character that doesn't
  // fit: "12x3" gives 12, "-3x" gives -3, and "x5" gives 0. Finding no object at all gives 20,
  // which is different from finding one without a number.
  const MultiplierCase cases[] = {
      {"5x", 5}, {"12x3", 12}, {"7", 7}, {nullptr, 20}, {"abc", 0}, {"x5", 0}, {"-3x", -3},
  };
  float z = 0;
  for (const MultiplierCase& c : cases) {
    BodyProbe* car = MakeBody({0, 0, z});
    if (c.name) Obstacle(c.name, "FinishX", {-6, 0, z});
    engine->Frame();  // the world takes up the new colliders
    EXPECT_EQ(car->FinishPoint(), c.expected) << (c.name ? c.name : "miss");
    // The step of 20 keeps earlier obstacles away from the next car; the nullptr case needs its
    // left side empty.
    z += 20;
  }
}

TEST_F(ContactsTest, ThrowFourLandsAndPays) {
  MakeLevel();
  level->CoinValue = 100;
  Progress::OpenedGame();
  Progress::SetCoinCount(1000);
  BodyProbe* car = MakeBody({0, 0, 100});
  car->player = true;
  Stack(*car, 2);
  // Stands to the left of the landing point at z 108.8, not of the point of contact at z 100, so
  // the multiplier belongs to where the car comes to rest.
  Obstacle("5x", "FinishX", {-6, 0, 108.8f});
  car->Throw(4);
  EXPECT_FLOAT_EQ(car->throwSpeed, 44);
  EXPECT_TRUE(car->rigidbody->useGravity());
  EXPECT_EQ(car->rigidbody->constraints(), sw::Freeze::Rotation);
  // This one only provides the contact that ends the throw. It is off to the right, away from the
  // side the multiplier is read from.
  sw::GameObject* finishX = Obstacle("2x", "FinishX", {20, 0, 100});
  car->rigidbody->useGravity(false);  // keep the car level for the ray
  Bump(*car, *finishX);
  EXPECT_FALSE(car->isPlaying);
  EXPECT_TRUE(Near(car->rigidbody->velocity(), Vector3::zero()));
  // The single confetti and the single drift sound checked below show that the landing ran once.
  Bump(*car, *finishX);  // a second contact changes nothing
  std::vector<sw::GameObject*> confetti;
  engine->ForEachObject([&](sw::GameObject& o) {
    if (o.name() == "Confetti") confetti.push_back(&o);
  });
  ASSERT_EQ(confetti.size(), 1u);
  // 44 / 11 = 4 ahead, 3 to the left.
  EXPECT_TRUE(Near(confetti[0]->transform().position(), {-3, 0, 104}));
  // Just past the 0.88 s the slide takes, so the car has arrived and the coins are paid.
  Run(0.9f);
  // 44 / 5 = 8.8 units in 44 / 10 * 0.2 = 0.88 s.
  EXPECT_NEAR(car->transform().position().z, 108.8f, 1e-3f);
  EXPECT_EQ(Progress::CoinCount(), 1025);
  EXPECT_EQ(Played(false), (std::vector<std::string>{"driftFinish", "collectCoin"}));
  EXPECT_TRUE(sw::Vibration::Recorded().empty());
  // The collector holding the stacked bricks shrinks to nothing after the payout, so it gets a
  // little more time.
  Run(0.3f);
  EXPECT_TRUE(Near(car->stack().Collector()->localScale(), Vector3::zero()));
}

}  // namespace
}  // namespace stackway::test
