#include <gtest/gtest.h>

#include <utility>

#include "physics_fixture.h"
#include "support/expected_assertions.h"

namespace sw::test {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Drives like the game's cars: the velocity is replaced in every physics step.
class Driver : public Component {
 public:
  Vector3 velocity;
  void OnPhysicsStep() override { GetComponent<PhysicsBody>()->velocity(velocity); }
};

class PhysicsWorldTest : public PhysicsTest {
 protected:
  // Two cars driving into each other: "Player" from the left, "Rival" from the right.
  static std::pair<GameObject*, GameObject*> HeadOn() {
    GameObject* player = Make("Player", {-2, 0, 0}, "Car");
    GameObject* rival = Make("Rival", {2, 0, 0}, "Car");
    for (GameObject* go : {player, rival})
      Car(go);
    player->AddComponent<Driver>()->velocity = {5, 0, 0};
    rival->AddComponent<Driver>()->velocity = {-5, 0, 0};
    return {player, rival};
  }
};

TEST_F(PhysicsWorldTest, BodiesMoveTheirObjectsAndFollowCodeThatMovesThem) {
  GameObject* falling = Make("Falling", {0, 10, 0});
  falling->AddComponent<PhysicsBody>();
  GameObject* car = Make("Car", {5, 0, 0});
  Car(car);
  car->AddComponent<Driver>()->velocity = {0, 0, 12};

  engine->RunFrames(50);
  EXPECT_NEAR(falling->transform().position().y, 10 - 0.5f * 9.81f, 0.25f);
  ExpectNear(car->transform().position(), {5, 0, 12}, 1e-2f);
  ExpectNear(car->GetComponent<PhysicsBody>()->velocity(), {0, 0, 12});

  // Code (or a tween) moves the car: the body starts from there at the next step.
  car->transform().position({0, 0, -20});
  engine->RunFrames(1);
  ExpectNear(car->transform().position(), {0, 0, -20 + 12 * 0.02f}, 1e-3f);
}

TEST_F(PhysicsWorldTest, SettingsMadeBeforeTheBodyEntersTheWorldAreKept) {
  GameObject* go = Make("Shed", {0, 0, 0});
  go->SetActive(false);
  auto* body = go->AddComponent<PhysicsBody>();
  body->useGravity(false);
  body->velocity({1, 2, 0});
  body->AddTorque({0, 30, 0});
  body->centerOfMass({0, 0, 1});
  EXPECT_FALSE(body->inWorld());
  go->SetActive(true);
  EXPECT_TRUE(body->inWorld());
  ExpectNear(body->centerOfMass(), {0, 0, 1});
  engine->RunFrames(1);
  ExpectNear(body->velocity(), {1, 2, 0});
  EXPECT_GT(body->angularVelocity().y, 0);
  EXPECT_EQ(body->constraints(), Freeze::None);
  body->constraints(Freeze::Rotation);
  ExpectNear(body->angularVelocity(), {0, 0, 0});
  EXPECT_EQ(body->constraints(), Freeze::Rotation);
}

TEST_F(PhysicsWorldTest, ChildTriggerOfABodyReachesTheBodysComponents) {
  GameObject* car = Make("Car", {0, 0, 0}, "Car");
  Car(car);
  car->AddComponent<Recorder>();
  car->AddComponent<Driver>()->velocity = {0, 0, 10};
  // The enlarged brick trigger: a sphere of radius 1.5 on child 0, on "OnlyBricks".
  GameObject* collect = Make("Collect", {0, 0, 0}, "OnlyBricks");
  collect->transform().SetParent(&car->transform());
  auto* wide = collect->AddComponent<CapsuleCollider>();
  wide->radius(1.5f);
  wide->direction(2);
  wide->isTrigger(true);
  GameObject* brick = Make("Brick", {0, 0, 6}, "Brick");
  Box(brick, {1, 1, 1}, true);
  brick->AddComponent<Recorder>();
  // Beside the car, inside the wide trigger: "OnlyBricks" ignores cars.
  Car(Make("OtherCar", {1.9f, 0, 0}, "Car"));

  engine->RunFrames(1);
  EXPECT_EQ(wide->attachedBody(), car->GetComponent<PhysicsBody>());
  EXPECT_EQ(Events(), "");
  // The wide trigger reaches the brick (z 5.5) from z 4 on, the car's own capsule from z 4.5.
  engine->RunFrames(12);
  EXPECT_EQ(Events(), "");
  engine->RunFrames(9);
  EXPECT_EQ(Events(), "Car enter Brick, Brick enter Collect");
  engine->RunFrames(5);
  EXPECT_EQ(Events(), "Car enter Brick, Brick enter Car");
}

TEST_F(PhysicsWorldTest, SwitchedOffColliderEndsItsPairsForTheOtherSideOnly) {
  GameObject* car = Make("Car", {0, 0, 0}, "Car");
  Car(car);
  car->AddComponent<Recorder>();
  GameObject* brick = Make("Brick", {0, 0, 0.5f}, "Brick");
  BoxCollider* box = Box(brick, {1, 1, 1}, true);
  brick->AddComponent<Recorder>();
  engine->RunFrames(1);
  EXPECT_EQ(Events(), "Car enter Brick, Brick enter Car");

  box->enabled(false);
  engine->RunFrames(1);
  EXPECT_EQ(Events(), "Car exit Brick");
  box->enabled(true);
  engine->RunFrames(1);
  EXPECT_EQ(Events(), "Car enter Brick, Brick enter Car");
  brick->SetActive(false);
  engine->RunFrames(1);
  EXPECT_EQ(Events(), "Car exit Brick");
  brick->SetActive(true);
  engine->RunFrames(1);
  EXPECT_EQ(Events(), "Car enter Brick, Brick enter Car");
  // Destroyed: the pair is gone without events.
  Destroy(brick);
  engine->RunFrames(2);
  EXPECT_EQ(Events(), "");
  EXPECT_EQ(PhysicsWorld::Get().simulation().touchingPairCount(), 0u);
}

TEST_F(PhysicsWorldTest, BrickTakenByTheFirstCarIsNotSeenByTheSecond) {
  GameObject* brick = Make("Brick", {0, 0, 0}, "Brick");
  BoxCollider* box = Box(brick, {1, 1, 1}, true);
  box->enabled(false);
  for (const char* name : {"First", "Second"}) {
    GameObject* car = Make(name, {0, 0, name[0] == 'F' ? -1.0f : 1.0f}, "NonCollisionCar");
    Car(car);
    car->AddComponent<Recorder>()->switchOffOnEnter = true;
  }
  engine->RunFrames(1);
  // Shown under both cars at once: the first takes it, the second never meets it.
  box->enabled(true);
  engine->RunFrames(1);
  EXPECT_EQ(Events(), "First enter Brick");
  engine->RunFrames(1);
  EXPECT_EQ(Events(), "First exit Brick");
  // Shown again: it is new to both; the first takes it again.
  box->enabled(true);
  engine->RunFrames(1);
  EXPECT_EQ(Events(), "First enter Brick");
}

TEST_F(PhysicsWorldTest, LayerChangeActsAtTheNextStep) {
  GameObject* a = Make("A", {0, 0, 0}, "Car");
  GameObject* b = Make("B", {0.9f, 0, 0}, "Car");
  for (GameObject* go : {a, b}) {
    Car(go);
    go->AddComponent<Recorder>();
  }
  engine->RunFrames(1);
  EXPECT_EQ(Events(), "A begin B, B begin A");
  // On a bridge: cars on "NonCollisionCar" do not meet cars on "Car".
  b->layer(Layers::NameToLayer("NonCollisionCar"));
  EXPECT_EQ(Events(), "");
  engine->RunFrames(1);
  EXPECT_EQ(Events(), "A end B, B end A");
  b->layer(Layers::NameToLayer("Car"));
  engine->RunFrames(1);
  EXPECT_EQ(Events(), "A begin B, B begin A");
}

TEST_F(PhysicsWorldTest, CarsBumpingSeeEachOtherAndTheirRelativeVelocity) {
  auto [player, rival] = HeadOn();
  auto* seen = player->AddComponent<Recorder>();
  rival->AddComponent<Recorder>();
  engine->RunFrames(30);
  EXPECT_EQ(EventLog().at(0), "Player begin Rival");
  EXPECT_EQ(EventLog().at(1), "Rival begin Player");
  ExpectNear(seen->lastRelativeVelocity, {-10, 0, 0});
  ExpectNear(seen->lastNormal, {-1, 0, 0}, 1e-2f);  // pushes the player back
}

// Sheds a brick with a body of its own when its car bumps into something, as the game does.
class Shedder : public Component {
 public:
  void OnContactBegin(Collision&) override {
    GameObject* brick = GameObject::Create("Shed");
    brick->transform().position({0, 20, 0});
    brick->AddComponent<BoxCollider>();
    brick->AddComponent<PhysicsBody>();
  }
};

TEST_F(PhysicsWorldTest, ABodyMadeByAContactHandlerLeavesTheOtherSideItsContacts) {
  auto [player, rival] = HeadOn();
  player->AddComponent<Shedder>();  // hears the begin first
  auto* seen = rival->AddComponent<Recorder>();
  engine->RunFrames(30);
  ASSERT_NE(GameObject::Find("Shed"), nullptr);
  ExpectNear(seen->lastNormal, {1, 0, 0}, 1e-2f);  // pushes the rival back
}

TEST_F(PhysicsWorldTest, ShedBrickGetsABodyForAWhileThenLiesStatic) {
  GameObject* car = Make("Car", {0, 0, 0}, "Car");
  Car(car);
  GameObject* brick = Make("Brick", {0, 2, 0}, "Brick");
  brick->transform().SetParent(&car->transform());
  BoxCollider* box = Box(brick, {1, 1, 1});
  engine->RunFrames(1);
  EXPECT_EQ(box->attachedBody(), car->GetComponent<PhysicsBody>());

  // Knocked off: no parent, a body of its own with a push and a spin, collider off.
  box->enabled(false);
  brick->transform().SetParent(nullptr);
  auto* body = brick->AddComponent<PhysicsBody>();
  body->velocity({3, 3, 0});
  body->AddTorque({0, 45, 0});
  engine->RunFrames(20);  // 0.4 s
  EXPECT_GT(brick->transform().position().x, 1.0f);
  EXPECT_GT(Quaternion::Angle(brick->transform().rotation(), Quaternion::identity()), 1.0f);
  Destroy(body);
  box->enabled(true);
  engine->RunFrames(1);  // the body goes at the end of this frame
  Vector3 landed = brick->transform().position();
  engine->RunFrames(5);
  ExpectNear(brick->transform().position(), landed);
  EXPECT_EQ(box->attachedBody(), nullptr);
}

TEST_F(PhysicsWorldTest, ReparentedColliderJoinsOrLeavesTheBody) {
  GameObject* car = Make("Car", {0, 0, 0}, "Car");
  auto* carBody = Car(car);
  GameObject* part = Make("Part", {0, 3, 0});
  BoxCollider* box = Box(part, {1, 1, 1});
  engine->RunFrames(1);
  EXPECT_EQ(box->attachedBody(), nullptr);
  part->transform().SetParent(&car->transform());
  engine->RunFrames(1);
  EXPECT_EQ(box->attachedBody(), carBody);
  part->transform().SetParent(nullptr);
  engine->RunFrames(1);
  EXPECT_EQ(box->attachedBody(), nullptr);
}

TEST_F(PhysicsWorldTest, StaticCollidersFollowWhatMovesThemFromAbove) {
  GameObject* row = Make("Row", {0, 0, 0});
  GameObject* wall = Make("Wall", {0, 0, 5});
  wall->transform().SetParent(&row->transform());
  Box(wall, {1, 1, 1});
  auto distance = [] {
    RaycastHit hit;
    return Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit) ? hit.distance : -1.0f;
  };
  EXPECT_NEAR(distance(), 4.5f, 1e-2f);
  // Only the parent moves; the wall's own pose is read (and so worked out) before the push.
  row->transform().position({0, 0, 2});
  EXPECT_NEAR(wall->transform().position().z, 7, 1e-4f);
  EXPECT_NEAR(distance(), 6.5f, 1e-2f);
  row->transform().rotation(Quaternion::Euler({0, 180, 0}));  // turns the wall behind the ray
  EXPECT_EQ(distance(), -1.0f);
  row->transform().rotation(Quaternion::identity());
  EXPECT_NEAR(distance(), 6.5f, 1e-2f);
  row->transform().localScale({1, 1, 2});  // the wall moves out to 12 and grows to 2 deep
  EXPECT_NEAR(distance(), 11, 1e-2f);
}

TEST_F(PhysicsWorldTest, SceneDataMakesBodiesAndCollidersAndRaysFindThem) {
  ASSERT_TRUE(Succeeded(engine->LoadSceneNow("track")));
  GameObject* car = GameObject::Find("Car");
  ASSERT_NE(car, nullptr);
  auto* body = car->GetComponent<PhysicsBody>();
  EXPECT_FALSE(body->useGravity());
  EXPECT_EQ(body->constraints(), Freeze::RotationX | Freeze::RotationZ);
  EXPECT_EQ(car->GetComponent<CapsuleCollider>()->attachedBody(), body);

  RaycastHit hit;
  // From inside the car, along -x: the car is not hit, "IgnoreRaycast" is skipped.
  ASSERT_TRUE(Physics::Raycast(car->transform().position(), {-1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "5x");
  EXPECT_NEAR(hit.distance, 7.5f, 1e-2f);
  // The scaled brick is 2 wide: a ray at x = 0.9 still hits it.
  ASSERT_TRUE(Physics::Raycast({0.9f, 1, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Brick");
  EXPECT_NEAR(hit.distance, 5.75f, 1e-2f);
  ASSERT_TRUE(Physics::Raycast({5, 3, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider->gameObject().name(), "Stone");
  EXPECT_NEAR(hit.distance, 1.0f, 1e-2f);  // its centre lifts it by 0.5
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 1, 0}, hit));
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {-1, 0, 0}, hit, 5.0f));

  // The broken capsule is reported by name and left out.
  EXPECT_TRUE(Debug::CapturedContains(
      "object 'Broken': CapsuleCollider: collider shape: capsule direction 5 is not 0 (x), 1 (y) "
      "or 2 (z); left out of the physics world"));
  EXPECT_FALSE(Physics::Raycast({0, 5, -9}, {0, -1, 0}, hit) &&
               hit.collider->gameObject().name() == "Broken");
}

TEST_F(PhysicsWorldTest, ScaleChangesReshapeTheCollider) {
  GameObject* wall = Make("Wall", {0, 0, 5});
  Box(wall, {1, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-2f);
  wall->transform().localScale({1, 1, 4});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 3.0f, 1e-2f);
}

TEST_F(PhysicsWorldTest, ABadSizeOrLayerInPlayIsReportedAndTheColliderKeepsItsOwn) {
  GameObject* wall = Make("Wall", {0, 0, 5});
  BoxCollider* box = Box(wall, {1, 1, 1});
  engine->RunFrames(1);
  Debug::ClearCapture();
  box->size({1, -1, 1});
  wall->layer(40);
  engine->RunFrames(1);
  EXPECT_TRUE(Debug::CapturedContains(
      "object 'Wall': BoxCollider: collider shape: box size (1, -1, 1) must be finite and not "
      "negative; left out of the physics world"));
  EXPECT_TRUE(Debug::CapturedContains(
      "object 'Wall': BoxCollider: layer 40 is outside 0..31; left out of the physics world"));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-2f);
}

}  // namespace
}  // namespace sw::test
