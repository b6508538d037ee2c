#include "game/input/test_controller.h"

#include "game/input/input_manager.h"
#include "input_fixture.h"
#include "platform/engine/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/sdk/application.h"

namespace stackway {
namespace {

using sw::Vector2;
using test::InputTest;

// A test car (a body with gravity on a box) at the origin, steered through InputManager by touch.
class TestControllerTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    sw::Application::Start(INPUT_FIXTURES, "");
    sw::PhysicsWorld::Get();
    sw::GameObject::Create("Input")->AddComponent<InputManager>();
    sw::GameObject* car = sw::GameObject::Create("TestCar");
    car->AddComponent<sw::BoxCollider>();
    body = car->AddComponent<sw::PhysicsBody>();
    controller = car->AddComponent<TestController>();
  }
  // One drag of `offset` pixels: down, one move, up.
  void Drag(Vector2 offset) {
    Next(Kind::Down, {360, 640});
    Next(Kind::Move, Vector2(360, 640) + offset);
    Next(Kind::Up, Vector2(360, 640) + offset);
  }

  sw::PhysicsBody* body = nullptr;
  TestController* controller = nullptr;
};

TEST_F(TestControllerTest, TheBodyDrivesToTheGoalTheStickMovedWithoutFalling) {
  Drag({72, -144});  // a stick change of (1, -2)
  EXPECT_FLOAT_EQ(controller->goalX, 1);
  EXPECT_FLOAT_EQ(controller->goalZ, -2);
  engine->RunFrames(100);
  const sw::Vector3 at = body->position();
  EXPECT_NEAR(at.x, 1, 0.01f);
  EXPECT_NEAR(at.z, -2, 0.01f);
  // Each step starts without vertical speed, so it sinks by one step of gravity per step only;
  // falling freely it would have dropped about 5 by now.
  EXPECT_GT(at.y, -0.5f);
  EXPECT_NEAR(controller->velocity.x, controller->deltaX * 6, 1e-5f);
  EXPECT_EQ(controller->velocity.y, 0);
}

TEST_F(TestControllerTest, TheGoalStaysWithinFifteenOfTheOrigin) {
  for (int i = 0; i < 6; ++i)
    Drag({-1000, 1000});  // each a change of 4 along the diagonal, 2.83 per axis
  EXPECT_FLOAT_EQ(controller->goalX, -15);
  EXPECT_FLOAT_EQ(controller->goalZ, 15);
}

TEST_F(TestControllerTest, ABodyExactlyAtTheGoalKeepsTheVelocityItHad) {
  body->useGravity(false);
  controller->velocity = {3, 0, 0};
  Next();  // at the goal: the body is given the kept velocity
  EXPECT_NEAR(body->position().x, 0.06f, 1e-4f);
  Next();  // now off the goal: six times the offset, back towards it
  EXPECT_NEAR(controller->velocity.x, -0.36f, 1e-3f);
}

}  // namespace
}  // namespace stackway
