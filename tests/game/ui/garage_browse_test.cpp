// Browsing the showroom: where it opens, stepping between cars, which button each car shows,
// the bars, the turning car and the showroom layout command.
#include <string>
#include <vector>

#include "game/cars/base_car.h"
#include "game/core/car_complete.h"
#include "game/level/color_manager.h"
#include "game/level/level_context.h"
#include "game/progress/progress.h"
#include "garage_fixture.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics_body.h"
#include "platform/storage/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace stackway::test {
namespace {

TEST_F(GarageTest, OpensOnTheSelectedCarAndLogsEachVisit) {
  Player(1000, 1);
  Progress::OpenCar(1);
  Browse();
  Run(0.2);
  EXPECT_EQ(garage().id, 1);
  EXPECT_NEAR(PlatformX(), -15, 1e-3);
  EXPECT_EQ(TextOf("CarName"), "Coins");
  EXPECT_EQ(TextOf("Coins"), "1000");
  EXPECT_TRUE(Shown("Left") && Shown("Right"));
  // The scene opens with the play button, which fits the selected car.
  EXPECT_TRUE(Shown("Play"));
  EXPECT_EQ(GarageEvents(), 1);
  Browse();
  EXPECT_EQ(GarageEvents(), 2);
}

// The arrows stop at both ends: the first car hides the left one, the last the right one, and a
// step beyond either end is ignored (no wrap-around).
TEST_F(GarageTest, ArrowsStopAtBothEnds) {
  Player(0);
  Browse();
  EXPECT_FALSE(Shown("Left"));
  garage().NextCar(true);
  Run(0.7);
  EXPECT_EQ(garage().id, 0);
  EXPECT_NEAR(PlatformX(), 0, 1e-3);
  for (int car = 1; car <= 3; ++car) {
    ASSERT_TRUE(Tap("Right"));
    Run(0.7);
    EXPECT_EQ(garage().id, car);
    EXPECT_NEAR(PlatformX(), -15.0f * car, 1e-3);
    EXPECT_TRUE(Shown("Left"));
  }
  EXPECT_FALSE(Shown("Right"));
  garage().NextCar(false);
  Run(0.7);
  EXPECT_EQ(garage().id, 3);
  EXPECT_NEAR(PlatformX(), -45, 1e-3);
  ASSERT_TRUE(Tap("Left"));
  Run(0.7);
  EXPECT_EQ(garage().id, 2);
  EXPECT_TRUE(Shown("Right"));
}

TEST_F(GarageTest, ASingleCarHidesTheLeftArrowAndIgnoresTheRightOne) {
  Player(0);
  ConfigAsset<CarComplete>().carEdits.resize(1);
  Browse();
  EXPECT_FALSE(Shown("Left"));
  ASSERT_TRUE(Tap("Right"));
  Run(0.7);
  EXPECT_EQ(garage().id, 0);
  EXPECT_NEAR(PlatformX(), 0, 1e-3);
}

TEST_F(GarageTest, APressDuringAStepIsIgnored) {
  Player(0);
  Browse();
  ASSERT_TRUE(Tap("Right"));
  Run(0.3);
  ASSERT_TRUE(Tap("Right"));
  EXPECT_EQ(garage().id, 1);
  Run(0.4);
  EXPECT_NEAR(PlatformX(), -15, 1e-3);
  ASSERT_TRUE(Tap("Right"));
  EXPECT_EQ(garage().id, 2);
  Run(0.7);
  EXPECT_NEAR(PlatformX(), -30, 1e-3);
}

// Exactly one of play, select, watch-an-ad and buy shows for the car stepped to.
TEST_F(GarageTest, EachCarShowsTheButtonThatFitsIt) {
  struct Case {
    const char* what;
    int selected;
    bool ownsCar1;
    std::vector<bool> steps;  // NextCar arguments: true steps left
    const char* button;
  } cases[] = {
      {"the selected car", 1, true, {true, false}, "Play"},
      {"a car open from the start", 1, true, {true}, "Select"},
      {"a bought car", 0, true, {false}, "Select"},
      {"a rewarded car", 0, false, {false, false}, "Rewarded"},
      {"a car for coins", 0, false, {false}, "Buy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sw::Preferences::DeleteAll();
    Player(0, c.selected);
    if (c.ownsCar1) Progress::OpenCar(1);
    Browse();
    for (bool left : c.steps) {
      garage().NextCar(left);
      Run(0.7);
    }
    for (const char* button : {"Play", "Select", "Rewarded", "Buy", "Unlocked"})
      EXPECT_EQ(Shown(button) != nullptr, std::string(button) == c.button) << button;
  }
  EXPECT_EQ(TextOf("Price"), "500");
}

// Bars: speed 300..750, acceleration time 3..0.2 s and load 15..0 fill 0..125 wide; the height
// stays and the colour follows the gradient by how full the bar is.
TEST_F(GarageTest, BarsShowTheCarsFigures) {
  Player(0);
  Browse();
  auto bar = [](const char* name) {
    return sw::GameObject::Find(name)->GetComponent<sw::RectTransform>()->sizeDelta();
  };
  auto tint = [](const char* name) {
    return sw::GameObject::Find(name)->GetComponent<sw::Image>()->color();
  };
  const float expected[][3] = {{0, 0, 0}, {125, 125, 125}, {62.5f, 62.5f, 62.5f}};
  for (int car = 0; car < 3; ++car) {
    SCOPED_TRACE(car);
    if (car > 0) {
      garage().NextCar(false);
      Run(0.7);
    }
    const char* names[] = {"SpeedBar", "AccelerationBar", "LoadBar"};
    for (int b = 0; b < 3; ++b) {
      EXPECT_NEAR(bar(names[b]).x, expected[car][b], 1e-3) << names[b];
      EXPECT_NEAR(bar(names[b]).y, 20, 1e-6) << names[b];
      sw::Color want = sw::SceneService<LevelContext>().colors->GetColor(expected[car][b] / 125);
      EXPECT_NEAR(tint(names[b]).r, want.r, 1e-3);
      EXPECT_NEAR(tint(names[b]).g, want.g, 1e-3);
    }
  }
  EXPECT_NEAR(tint("SpeedBar").r, 1, 1e-3);  // half full: the mid colour, yellow
  EXPECT_NEAR(tint("SpeedBar").g, 1, 1e-3);
}

// The car shown turns 60 degrees a second about its own up axis; stepping away turns it back
// to how it stood when it came to the front.
TEST_F(GarageTest, ShownCarTurnsAndTurnsBackWhenLeft) {
  Player(0);
  Browse();
  sw::Transform& car0 = sw::GameObject::Find("Model0")->transform();
  const sw::Quaternion arrived = sw::Quaternion::Euler({15.34f, 175, 0});
  Run(1.0);
  // The opening frame turned it too: 61 frames of 1/60 s.
  EXPECT_NEAR(sw::Quaternion::Angle(arrived, car0.rotation()), 61, 0.1);
  EXPECT_NEAR(sw::Vector3::Angle(car0.up(), arrived * sw::Vector3::up()), 0, 0.05);
  garage().NextCar(false);
  Run(0.3);
  EXPECT_NEAR(sw::Quaternion::Angle(arrived, car0.rotation()), 0, 0.1);
}

// The layout command puts one inert clone of each catalogue car on the platform, 15 apart from
// startPos, turned and scaled for the showroom, in place of what stood there.
TEST_F(GarageTest, AddCarsLaysOutOneInertModelPerCar) {
  Player(0);
  Browse();
  garage().startPos = {1, 0.5f, 0};
  garage().AddCars();
  sw::Transform& platform = sw::GameObject::Find("CarPlatform")->transform();
  ASSERT_EQ(platform.childCount(), 4);
  for (int i = 0; i < 4; ++i) {
    sw::Transform& model = *platform.GetChild(i);
    EXPECT_EQ(model.gameObject().name(), "ShowCar");
    EXPECT_TRUE(Near(model.localPosition(), {1 + 15.0f * i, 0.5f, 0}));
    EXPECT_TRUE(Near(model.localScale(), {2, 2, 2}));
    EXPECT_TRUE(Near(model.localEulerAngles(), {15.34f, 175, 0}, 1e-2f));
  }
  engine().Frame();
  EXPECT_EQ(platform.childCount(), 4);
  EXPECT_EQ(sw::GameObject::Find("Model0"), nullptr);
  for (int i = 0; i < 4; ++i) {
    sw::GameObject& model = platform.GetChild(i)->gameObject();
    EXPECT_EQ(model.GetComponent<BaseCar>(), nullptr);
    EXPECT_EQ(model.GetComponent<sw::PhysicsBody>(), nullptr);
    EXPECT_EQ(model.transform().childCount(), 1);  // the body model stays
  }
}

}  // namespace
}  // namespace stackway::test
