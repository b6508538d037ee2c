// The player's car: its start, touch driving and joystick steering through real (scripted)
// input, swipes on a bridge, its trigger volumes, the wheel loop and the finish run.
#include "game/cars/car.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "car_fixture.h"
#include "game/cars/cars_context.h"
#include "game/cars/finish_script.h"
#include "game/core/scene_creator.h"
#include "game/input/input_context.h"
#include "game/input/touch_system.h"
#include "game/input/types.h"
#include "game/level/brick.h"
#include "game/level/bridge.h"
#include "game/level/camera_manager.h"
#include "game/level/color_manager.h"
#include "game/level/level_context.h"
#include "game/progress/progress.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/input/input_system.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_body.h"
#include "platform/render/material.h"
#include "platform/sdk/vibration.h"
#include "platform/ui/joystick.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_types.h"

namespace stackway::test {
namespace {

using Kind = sw::TouchEvent::Kind;
using sw::Vector2;
using sw::Vector3;

class PlayerCarTest : public CarTest {
 protected:
  void SetUp() override {
    CarTest::SetUp();
    sw::Input::Reset();
    sw::RegisterUiControlTypes();
    RegisterInputTypes();
    engine->Install<sw::InputSystem>();
    engine->Install<sw::UiSystem>();
    sw::GameObject::Create("Touch")->AddComponent<TouchSystem>();
    sw::GameObject* rig = sw::GameObject::Create("Camera");
    rig->transform().position({0, 20, -20});
    camera = rig->AddComponent<CameraManager>();
    sw::SceneService<LevelContext>().hasDestroyPower =
        sw::SceneService<LevelContext>().hasNoDestroyPower = true;  // plain reveals only
  }
  void TearDown() override {
    CarTest::TearDown();
    sw::Input::Reset();
  }

  PlayerProbe* StartCar(Vector3 position = {}, bool joystick = true) {
    if (joystick) sw::GameObject::Create("Stick")->AddComponent<sw::Joystick>();
    if (!level) MakeLevel();
    sw::GameObject* go = sw::Instantiate(*Template("PlayerCar"), position, {});
    engine->Frame();  // starts it
    return go->GetComponent<PlayerProbe>();
  }
  // Queues touch events for the next frame and runs it.
  void Next(std::initializer_list<sw::TouchEvent> events = {}) {
    for (const sw::TouchEvent& e : events)
      sw::Input::script().At(sw::Time::frameCount() + 1, e);
    engine->Frame();
  }
  void Touch(Kind kind, Vector2 at) { Next({sw::TouchEvent{kind, 0, at}}); }
  void PutOnBridge(PlayerProbe& car) { car.run_.Enter(*bridges[0]); }
  // What the car's trigger volume hears when `other` enters or leaves it.
  sw::GameObject* Volume(const char* name, Vector3 at, const char* tag = "Untagged") {
    sw::GameObject* go = sw::GameObject::Create(name);
    go->tag(tag);
    go->transform().position(at);
    go->AddComponent<sw::BoxCollider>()->isTrigger(true);
    return go;
  }

  CameraManager* camera = nullptr;
};

TEST_F(PlayerCarTest, StartTakesTheStoredChoicesAndScalesTheSpeed) {
  Progress::ColorChoice(2);
  auto handlers = [] {
    const InputContext& input = sw::SceneService<InputContext>();
    return input.touching.size() + input.touchDown.size() + input.touchUp.size();
  };
  size_t before = handlers();
  PlayerProbe* car = StartCar();
  EXPECT_EQ(car->myColor, GameColors::Yellow);
  EXPECT_EQ(
      sw::SceneService<LevelContext>().colors->materialCar->GetTexture(sw::Material::kBaseMap),
      sw::SceneService<LevelContext>().colors->textureCars[2].get());
  EXPECT_FLOAT_EQ(car->speed().TopSpeed(), 300);  // 600 at CarSpeedPercent 50
  EXPECT_FLOAT_EQ(car->speed().Acceleration(),
                  300);  // unscaled: the top speed is reached in half the time
  EXPECT_EQ(Shown(*platforms[0], GameColors::Yellow), platforms[0]->brickCountPerCar);
  EXPECT_EQ(camera->FollowObject(), &car->transform());
  EXPECT_EQ(sw::SceneService<CarsContext>().player.get(), car);
  EXPECT_EQ(car->lastBridge, -1);
  EXPECT_EQ(handlers(), before + 3);
  sw::Destroy(&car->gameObject());
  engine->Frame();
  EXPECT_EQ(handlers(), before);
}

TEST_F(PlayerCarTest, ASingleColourModelOverridesTheStoredColour) {
  Progress::ColorChoice(1);
  Progress::SelectedCar(1);
  PlayerProbe* car = StartCar();
  EXPECT_EQ(car->myColor, GameColors::Green);
  EXPECT_EQ(
      sw::SceneService<LevelContext>().colors->materialCar->GetTexture(sw::Material::kBaseMap),
      sw::SceneService<LevelContext>().colors->textureCars[3].get());
  EXPECT_EQ(Shown(*platforms[0], GameColors::Green), platforms[0]->brickCountPerCar);
}

TEST_F(PlayerCarTest, AStillFingerAcceleratesToTopSpeedAndKeepsTheHeading) {
  PlayerProbe* car = StartCar();
  Touch(Kind::Down, {300, 300});
  EXPECT_TRUE(car->speed().Accelerating());
  Run(1.1f);  // 300 per second up to 300
  EXPECT_FLOAT_EQ(car->speed().Current(), 300);
  EXPECT_TRUE(Near(car->transform().forward(), {0, 0, 1}));
  EXPECT_GT(car->transform().position().z, 1);
  Touch(Kind::Up, {300, 300});
  EXPECT_FALSE(car->speed().Accelerating());
  Steps(2);
  EXPECT_FLOAT_EQ(car->speed().Current(), 280);  // 500 per second of drag
}

TEST_F(PlayerCarTest, MovingTheFingerSteersTowardsTheJoystick) {
  PlayerProbe* car = StartCar();
  Touch(Kind::Down, {300, 300});
  Touch(Kind::Move, {400, 300});  // stick to the right: aim one step along world +x
  Run(0.8f);
  EXPECT_GT(car->transform().forward().x, 0.99f);
}

TEST_F(PlayerCarTest, AHeldStickTurnsTheCarBackAfterABumpAndNoSpinLingers) {
  PlayerProbe* car = StartCar();
  auto* body = car->GetComponent<sw::PhysicsBody>();
  Touch(Kind::Down, {300, 300});
  Touch(Kind::Move, {400, 300});  // stick to the right, then held still
  Run(0.8f);
  ASSERT_GT(car->transform().forward().x, 0.99f);

  // A bump: the car knocked round to face +z and set spinning.
  car->transform().rotation(sw::Quaternion::identity());
  body->angularVelocity({0, 3, 0});
  Steps(1);
  EXPECT_FLOAT_EQ(body->angularVelocity().y, 0) << "free driving clears the spin";
  Run(0.8f);
  EXPECT_GT(car->transform().forward().x, 0.99f) << "back on the stick with no finger move";

  Touch(Kind::Up, {400, 300});
  car->transform().rotation(sw::Quaternion::identity());
  Run(0.8f);
  EXPECT_TRUE(Near(car->transform().forward(), {0, 0, 1})) << "a lifted finger steers nothing";
}

// A finger's path after the press at (300, 300): pixel offsets from the press, one a frame.
struct ThumbCase {
  const char* name;
  std::vector<Vector2> path;
  float heading;  // degrees the car must face while the thumb trembles (0: +z, 90: +x)
};

// A thumb that presses and trembles a pixel or three, or slides and then trembles, keeps the
// car on its heading and its course: the stick at rest, and a tremor, steer nothing.
TEST_F(PlayerCarTest, ATremblingThumbKeepsTheCarsHeadingAndCourse) {
  std::vector<Vector2> walk, small, slide;
  unsigned state = 12345;  // a plain generator: the game's random source must not move
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return static_cast<float>((state >> 16) % 7) - 3;  // -3..3
  };
  Vector2 at;
  for (int i = 0; i < 125; ++i) {  // 2.5 s at 50 frames a second
    at = Vector2::ClampMagnitude(at + Vector2{next(), next()} * 0.5f, 3);
    walk.push_back(at);
    small.push_back(Vector2{next(), next()} / 3);
  }
  for (int i = 1; i <= 10; ++i)
    slide.push_back({10.0f * static_cast<float>(i), 0});
  for (int i = 0; i < 125; ++i)
    slide.push_back(Vector2{100, 0} + walk[size_t(i)]);
  const ThumbCase cases[] = {
      {"a random walk within 3 px", walk, 0},
      {"a tremor within 1 px", small, 0},
      {"a slide to the right, then a tremor", slide, 90},
  };
  for (const ThumbCase& c : cases) {
    PlayerProbe* car = StartCar();
    Touch(Kind::Down, {300, 300});
    const size_t settled = c.heading == 0 ? 0 : 50;  // the slide's turn takes 0.7 s
    float worst = 0, offCourse = 0;
    Vector3 lineStart = car->transform().position();
    const Vector3 along = c.heading == 0 ? Vector3{0, 0, 1} : Vector3{1, 0, 0};
    for (size_t i = 0; i < c.path.size(); ++i) {
      Touch(Kind::Move, Vector2{300, 300} + c.path[i]);
      if (i < settled) {
        lineStart = car->transform().position();
        continue;
      }
      Vector3 f = car->transform().forward();
      float heading = std::atan2(f.x, f.z) * 180 / 3.14159265f;
      worst = std::max(worst, std::fabs(heading - c.heading));
      Vector3 run = car->transform().position() - lineStart;
      run.y = 0;  // the car settles on the ground
      offCourse = std::max(offCourse, (run - along * Vector3::Dot(run, along)).magnitude());
    }
    EXPECT_LE(worst, 3) << c.name << ": degrees off the heading";
    EXPECT_LE(offCourse, 0.2f) << c.name << ": units off the straight course";
    EXPECT_TRUE(car->speed().Accelerating()) << c.name;
    Touch(Kind::Up, Vector2{300, 300} + c.path.back());
    sw::Destroy(&car->gameObject());
    engine->Frame();
  }
}

// Fingers pressed and lifted one a frame; then finger `slides` slides right and must steer.
struct SecondFingerCase {
  const char* name;
  std::vector<sw::TouchEvent> events;
  int slides;
};

TEST_F(PlayerCarTest, AFingerStillDownCarriesOnDrivingAndSteering) {
  using E = sw::TouchEvent;
  const SecondFingerCase cases[] = {
      {"A, B, lift A",
       {E{Kind::Down, 0, {300, 300}}, E{Kind::Down, 1, {200, 500}}, E{Kind::Up, 0, {300, 300}}},
       1},
      {"A, B, lift B",
       {E{Kind::Down, 0, {300, 300}}, E{Kind::Down, 1, {200, 500}}, E{Kind::Up, 1, {200, 500}}},
       0},
      {"three fingers, lift A then B",
       {E{Kind::Down, 0, {300, 300}}, E{Kind::Down, 1, {200, 500}}, E{Kind::Down, 2, {400, 200}},
        E{Kind::Up, 0, {300, 300}}, E{Kind::Up, 1, {200, 500}}},
       2},
  };
  for (const SecondFingerCase& c : cases) {
    PlayerProbe* car = StartCar();
    Vector2 from;
    for (const sw::TouchEvent& e : c.events) {
      Next({e});
      if (e.fingerId == c.slides) from = e.position;
    }
    for (int i = 1; i <= 10; ++i)
      Next({E{Kind::Move, c.slides, from + Vector2{10.0f * static_cast<float>(i), 0}}});
    Run(0.8f);
    EXPECT_TRUE(car->speed().Accelerating()) << c.name;
    EXPECT_GT(car->speed().Current(), 100) << c.name;
    EXPECT_GT(car->transform().forward().x, 0.99f) << c.name << ": steered right";
    EXPECT_TRUE(sw::Joystick::instance()->visible()) << c.name;
    Next({E{Kind::Up, c.slides, from + Vector2{100, 0}}});
    EXPECT_FALSE(car->speed().Accelerating()) << c.name << ": the last finger lifted";
    sw::Destroy(&car->gameObject());
    sw::Destroy(&sw::Joystick::instance()->gameObject());
    engine->Frame();
  }
}

TEST_F(PlayerCarTest, WithNoStickTheCarKeepsItsHeading) {
  PlayerProbe* car = StartCar({10, 0, 10}, false);
  Touch(Kind::Down, {300, 300});
  Touch(Kind::Move, {320, 300});
  Run(0.8f);
  EXPECT_TRUE(Near(car->transform().forward(), {0, 0, 1})) << car->transform().forward();
}

struct SwipeCase {
  const char* name;
  float down;  // pixels the finger moved down the screen
  int bricks;
  int direction;  // bridgeDirection after the swipe, starting backing (-1) for upward swipes
};

TEST_F(PlayerCarTest, VerticalSwipesOnABridge) {
  const SwipeCase cases[] = {
      {"exactly 10 down", 10, 3, 1},
      {"10.5 down turns back", 10.5f, 3, -1},
      {"down with an empty stack", 30, 0, 1},
  };
  for (const SwipeCase& c : cases) {
    PlayerProbe* car = StartCar({0, 0, 15});
    Stack(*car, c.bricks);
    PutOnBridge(*car);
    Touch(Kind::Down, {300, 300});
    Touch(Kind::Move, {300, 300 - c.down});
    EXPECT_EQ(car->bridgeRun().Direction(), c.direction) << c.name;
    EXPECT_TRUE(Near(car->firstPos, {300, 300, 0})) << c.name << ": measured from the down point";
    Touch(Kind::Up, {300, 300 - c.down});
    sw::Destroy(&car->gameObject());
    engine->Frame();
  }
}

TEST_F(PlayerCarTest, ASwipeUpSendsTheCarForwardAgainCentredOnTheBridge) {
  PlayerProbe* car = StartCar({1, 0, 14});
  Stack(*car, 3);
  PutOnBridge(*car);
  car->ChangeDirectionOnBridge(0.3f);
  Touch(Kind::Down, {300, 300});
  Touch(Kind::Move, {300, 310.5f});
  EXPECT_EQ(car->bridgeRun().Direction(), 1);
  Run(0.8f);
  EXPECT_NEAR(car->transform().position().x, bridges[0]->transform().position().x, 1e-3f);
}

TEST_F(PlayerCarTest, TouchesAfterTheLastBridgeAreIgnored) {
  PlayerProbe* car = StartCar();
  car->gameFinished = true;
  Touch(Kind::Down, {300, 300});
  Touch(Kind::Move, {400, 300});
  EXPECT_TRUE(Near(car->firstPos, {300, 300, 0}));
}

TEST_F(PlayerCarTest, ATakenBrickSoundsAndVibratesAnIgnoredOneDoesNot) {
  PlayerProbe* car = StartCar();
  Brick* red = FieldBrick({0, 4.5f, 5}, GameColors::Red);
  car->OnTriggerEnter(*red->GetComponent<sw::Collider>());
  EXPECT_EQ(car->GetBricksCount(), 0);
  EXPECT_TRUE(Played(true).empty());
  Brick* blue = FieldBrick({0, 4.5f, 5}, GameColors::Blue);
  car->OnTriggerEnter(*blue->GetComponent<sw::Collider>());
  EXPECT_EQ(car->GetBricksCount(), 1);
  EXPECT_EQ(Played(true), std::vector<std::string>{"collectBrick"});
  EXPECT_EQ(sw::Vibration::Recorded(), std::vector<int>{100});
}

TEST_F(PlayerCarTest, DrivingOverItsBricksAndOntoTheBridgeLaysThem) {
  PlayerProbe* car = StartCar();
  for (float z : {4.0f, 6.0f, 8.0f})
    FieldBrick({0, 0.5f, z}, GameColors::Blue);
  Touch(Kind::Down, {300, 300});
  ASSERT_TRUE(engine->RunUntil([&] { return car->InBridge(); }, 300));
  EXPECT_EQ(car->GetBricksCount(), 3);
  EXPECT_EQ(car->lastBridge, 0);
  ASSERT_TRUE(engine->RunUntil([&] { return car->bridgeRun().Direction() == -1; }, 300));
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(bridges[0]->tiles[i]) << "tile " << i;
  // Out of bricks it turned about; meeting the gate again takes it off the bridge, and the
  // finger still down drives it back to the platform.
  ASSERT_TRUE(engine->RunUntil([&] { return !car->InBridge(); }, 300));
  EXPECT_EQ(sw::Layers::LayerToName(car->gameObject().layer()), "Car");
  EXPECT_TRUE(engine->RunUntil([&] { return car->transform().position().z < 12; }, 300));
}

TEST_F(PlayerCarTest, TheBridgeTriggerTakesTheCarOnAndOff) {
  PlayerProbe* car = StartCar({2, 0, 10});
  sw::Collider& gate = *bridges[0]->GetComponent<sw::Collider>();
  gate.enabled(false);  // the test moves the car through the gate by hand
  car->OnTriggerEnter(gate);
  EXPECT_TRUE(car->InBridge());
  EXPECT_EQ(car->bridgeRun().bridge(), bridges[0]);
  EXPECT_EQ(car->lastBridge, 0);
  EXPECT_EQ(sw::Layers::LayerToName(car->gameObject().layer()), "NonCollisionCar");
  EXPECT_EQ(car->rigidbody->constraints(), sw::Freeze::Rotation);
  Run(0.4f);
  EXPECT_NEAR(car->transform().position().x, 0, 1e-3f);  // centred on the bridge
  // Left on the far side: still on the bridge.
  car->transform().position({0, 0, 16});
  car->OnTriggerExit(gate);
  EXPECT_TRUE(car->InBridge());
  // Met again: off it.
  car->OnTriggerEnter(gate);
  EXPECT_FALSE(car->InBridge());
  EXPECT_EQ(sw::Layers::LayerToName(car->gameObject().layer()), "Car");
  EXPECT_EQ(car->rigidbody->constraints(), sw::Freeze::RotationX | sw::Freeze::RotationZ);
  // Left on the near side: off the bridge, the laying routine told to stop.
  car->run_.StayOn();
  ASSERT_TRUE(car->run_.StartLaying());
  car->transform().position({0, 0, 13});
  car->OnTriggerExit(gate);
  EXPECT_FALSE(car->InBridge());
  EXPECT_FALSE(car->bridgeRun().Laying());
}

// Driven back over the bridge it finished, a car must not lay that bridge again: finishing it
// would count as finishing the bridge of the platform the car is on (the last one: a won level).
TEST_F(PlayerCarTest, ABridgeOfAnEarlierPlatformDoesNotTakeTheCarOn) {
  MakeLevel(2);
  PlayerProbe* car = StartCar({2, 0, 10});
  car->onPlatformIndex = 1;
  sw::Collider& earlier = *bridges[0]->GetComponent<sw::Collider>();
  earlier.enabled(false);  // the test moves the car through the gate by hand
  car->OnTriggerEnter(earlier);
  EXPECT_FALSE(car->InBridge());
  car->transform().position({0, 0, 16});
  car->OnTriggerExit(earlier);
  EXPECT_FALSE(car->InBridge()) << "leaving it on the far side does not put the car on it either";
  car->OnTriggerEnter(*bridges[1]->GetComponent<sw::Collider>());
  EXPECT_TRUE(car->InBridge()) << "the bridge leaving its own platform does";
}

TEST_F(PlayerCarTest, AFinishTriggerShowsTheNextFinishObject) {
  sw::GameObject* go = Prepare("Finish");
  auto* finish = go->AddComponent<FinishScript>();
  sw::GameObject* object = Prepare("FinishObject");
  finish->finishObjects.emplace_back(object);
  Create(go);
  PlayerProbe* car = StartCar();
  Stack(*car, 2);
  finish->SelectCar(*car);
  car->OnTriggerEnter(*Volume("Gate", {0, 0, 30}, "Finish")->GetComponent<sw::Collider>());
  EXPECT_TRUE(object->activeSelf());
  EXPECT_EQ(car->GetBricksCount(), 1);
}

TEST_F(PlayerCarTest, TheFrontWheelsTurnWhenTheHeadingSwingsPastSixtyDegrees) {
  PlayerProbe* car = StartCar();
  Touch(Kind::Down, {300, 300});
  Run(1);
  EXPECT_NEAR(car->rightFrontTire->localEulerAngles().y, 0, 1e-3f);
  // A quarter turn to the right within one turn of the loop: the wheels steer to the stop,
  // against the turn, then straighten once the heading holds.
  car->transform().eulerAngles({0, 90, 0});
  float most = 0;
  for (int i = 0; i < 30; ++i) {
    Steps(1);
    most = std::max(most, car->leftFrontTire->localEulerAngles().y);
  }
  EXPECT_NEAR(most, 45, 0.5f);
  Run(0.5f);
  EXPECT_NEAR(car->leftFrontTire->localEulerAngles().y, 0, 0.5f);
  EXPECT_NEAR(car->rightFrontTire->localEulerAngles().y, 0, 0.5f);
}

TEST_F(PlayerCarTest, SignedAngleBetweenTakesItsSignFromTheNormal) {
  EXPECT_FLOAT_EQ(Car::SignedAngleBetween({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 90);
  EXPECT_FLOAT_EQ(Car::SignedAngleBetween({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -90);
  EXPECT_FLOAT_EQ(Car::SignedAngleBetween({1, 0, 0}, {1, 0, 0}, {0, 1, 0}), 0);
}

TEST_F(PlayerCarTest, TheEnlargedBrickTriggerNeedsAScaleAboveOne) {
  PlayerProbe* plain = StartCar();
  EXPECT_EQ(plain->transform().GetChild(0)->gameObject().GetComponent<sw::CapsuleCollider>(),
            nullptr);
  ConfigAsset<SceneCreator>().sizeCollideScaleForBricks = 1.5f;
  PlayerProbe* car = StartCar({20, 0, 0});
  sw::GameObject& part = car->transform().GetChild(0)->gameObject();
  auto* own = car->GetComponent<sw::CapsuleCollider>();
  auto* wide = part.GetComponent<sw::CapsuleCollider>();
  ASSERT_NE(wide, nullptr);
  EXPECT_TRUE(wide->isTrigger());
  EXPECT_FLOAT_EQ(wide->radius(), 3 * own->radius());
  EXPECT_FLOAT_EQ(wide->height(), 1.5f * own->height());
  EXPECT_TRUE(Near(wide->center(), own->center()));
  EXPECT_EQ(wide->direction(), own->direction());
  EXPECT_EQ(sw::Layers::LayerToName(part.layer()), "OnlyBricks");
}

TEST_F(PlayerCarTest, TheFinishRunSlowsTimeAndRaisesTheNose) {
  PlayerProbe* car = StartCar();
  sw::GameObject* label = sw::GameObject::Create("Name");
  car->nameText = label->AddComponent<sw::Text>();
  car->gameFinished = true;
  Steps(1);
  EXPECT_FLOAT_EQ(sw::Time::timeScale(), 0.7f);
  EXPECT_FALSE(car->nameText->enabled());
  EXPECT_TRUE(Near(car->rigidbody->velocity(), {0, 0, 40}, 0.05f));
  Run(1);
  float pitch = car->transform().eulerAngles().x;
  EXPECT_GT(pitch, 300);  // nose up: the angle about x fell below 0
  EXPECT_LT(pitch, 360);
}

TEST_F(PlayerCarTest, TheThrowSpeedsTheCarUpAlongZ) {
  PlayerProbe* car = StartCar();
  car->gameFinished = true;
  car->Throw(2);
  car->isThrowing = true;
  car->rigidbody->useGravity(false);
  car->rigidbody->velocity({0, 0, 5});
  Steps(10);
  // 22 units per second gained each second.
  EXPECT_NEAR(car->rigidbody->velocity().z, 5 + 22 * 0.2f, 1e-3f);
}

}  // namespace
}  // namespace stackway::test
