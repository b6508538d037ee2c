/*
 * Steers a CameraManager rig around a car and checks where it settles in follow mode, after being
 * handed to a rival and after Stop(). In each mode the rig glides towards a target built from the
 * followed object's position, so the tests either run long enough to arrive or look at a single
 * step. CameraShake is tested on the rig, by comparison with a twin that does not shake, and then
 * on its own.
 */
#include "game/level/camera_manager.h"

#include <algorithm>

#include "game/level/level_context.h"
#include "level_fixture.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"

namespace stackway::test {
namespace {

using sw::Vector3;

// The rig at (0, 10, -10) over a car at the origin facing +z, and a main camera on the rig.
class CameraManagerTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    car = &sw::GameObject::Create("Car")->transform();
    sw::GameObject* rig = Prepare("Rig", {0, 10, -10});
    camera = rig->AddComponent<CameraManager>();
    sw::GameObject* eye = sw::GameObject::Create("Main Camera");
    eye->tag("MainCamera");
    eye->AddComponent<sw::Camera>();
    eye->transform().SetParent(&rig->transform(), false);
    Create(rig);
    camera->PlayerTransform = car;
    // Called once the rig is in place and the car is assigned, because the offset used below, (0,
    // 10, -10), is the rig's position relative to the car.
    camera->SetOffSet();
  }
  Vector3 Rig() const { return camera->transform().position(); }

  sw::Transform* car = nullptr;
  CameraManager* camera = nullptr;
};

TEST_F(CameraManagerTest, FollowModeConvergesOnOffsetPlusLookAhead) {
  EXPECT_EQ(sw::SceneService<LevelContext>().camera.get(), camera);
  const sw::Quaternion rotation = camera->transform().rotation();
  Run(0.02f);
  EXPECT_FALSE(Near(Rig(), {0, 10, -10})) << "glides a little every physics step";
  // One step must leave the start without jumping to the target, which is the offset plus 4 units
  // of look-ahead along z: (0, 10, -6).
  EXPECT_FALSE(Near(Rig(), {0, 10, -6}, 0.5f));
  Run(10);
  EXPECT_TRUE(Near(Rig(), {0, 10, -6}, 0.01f)) << Rig();
  EXPECT_EQ(camera->transform().rotation(), rotation) << "follow mode never turns the rig";
}

TEST_F(CameraManagerTest, HandedToARivalAtHalfTheOffset) {
  sw::Transform* rival = &sw::GameObject::Create("Rival")->transform();
  rival->position({20, 0, 30});
  camera->ChangeFollowObjectWithout(*rival);
  EXPECT_EQ(camera->FollowObject(), rival);
  Run(10);
  // Half the offset is (0, 5, -5); added to the rival's (20, 0, 30) with the look-ahead of 4, that
  // gives (20, 5, 29).
  EXPECT_TRUE(Near(Rig(), {20, 5, 29}, 0.01f)) << Rig();
}

TEST_F(CameraManagerTest, StoppedViewMovesOnlyWhileTheCarAdvancesInZ) {
  car->position({0, 0, -3});
  camera->Stop();
  Run(1);
  EXPECT_TRUE(Near(Rig(), {0, 10, -10})) << "the car is behind z = 0";

  car->position({0, 0, 2});
  // The car has jumped ahead to z = 2, and a single step is enough to show that the rig reacts.
  Run(0.02f);
  const Vector3 moved = Rig();
  EXPECT_FALSE(Near(moved, {0, 10, -10}));
  Run(1);
  EXPECT_TRUE(Near(Rig(), moved)) << "the car stands still: so does the rig";

  // 600 steps of 0.001 move the car only from z = 2 to 2.6, so the rig has time to close in on its
  // new target at (10, 5, 4) from the car.
  for (int i = 0; i < 600; ++i) {
    car->position(car->position() + Vector3(0, 0, 0.001f));
    engine->Frame();
  }
  EXPECT_TRUE(Near(Rig(), car->position() + Vector3(10, 5, 4), 0.05f)) << Rig();
  // In this mode the camera under the rig is turned to look at the car, so its direction is
  // compared, not the rig's.
  sw::Transform& eye = *camera->transform().GetChild(0);
  Vector3 toCar = (car->position() - eye.position()).normalized();
  EXPECT_TRUE(Near(eye.forward(), toCar, 0.01f)) << eye.forward() << " vs " << toCar;
}

TEST_F(CameraManagerTest, AShakeRidesOnTheFollowAndLeavesItWhereItWouldBe) {
  // A twin rig that never shakes shows where the follow alone takes the camera.
  sw::GameObject* still = Prepare("StillRig", {0, 10, -10});
  auto* twin = still->AddComponent<CameraManager>();
  Create(still);
  twin->PlayerTransform = car;
  twin->SetOffSet();
  Run(0.2f);
  // Both rigs have to agree before the kick, or the difference measured below would not be the
  // shake alone.
  ASSERT_TRUE(Near(Rig(), twin->transform().position(), 1e-5f));

  camera->Shake(0.6f);
  float widest = 0;
  for (int i = 0; i < 15; ++i) {  // 0.3 s of steps, the car driving on
    car->position(car->position() + Vector3(0, 0, 0.2f));
    Run(0.02f);
    widest = std::max(widest, (Rig() - twin->transform().position()).magnitude());
  }
  EXPECT_GT(widest, 0.2f) << "the shake shows";
  // If each axis stays within 0.6, the length is at most 0.6 times the root of 3, about 1.04, just
  // under this limit of 1.08.
  EXPECT_LT(widest, 0.6f * 1.8f) << "within the strength on each axis";
  // 0.3 s have already passed, so a further full duration is sure to outlast the shake.
  Run(CameraShake::kDuration);
  EXPECT_TRUE(Near(Rig(), twin->transform().position(), 1e-4f))
      << Rig() << " vs " << twin->transform().position() << ": the follow went on unshaken";
}

TEST(CameraShakeTest, AKickDiesAwayAndAWeakerOneDoesNotCutAStrongerShort) {
  CameraShake shake;
  EXPECT_EQ(shake.Step(0.02f), Vector3::zero()) << "at rest";
  shake.Kick(1);
  EXPECT_TRUE(shake.shaking());
  Vector3 first = shake.Step(0.02f);
  EXPECT_GT(first.magnitude(), 0.1f);
  shake.Kick(0.1f);  // a light bump in the middle of a hard one
  // The largest of several steps is taken because a single one may happen to be small; early
  // covers the 0.16 s after the light kick and late the 0.12 s after that.
  float early = 0, late = 0;
  for (int i = 0; i < 8; ++i)
    early = std::max(early, shake.Step(0.02f).magnitude());
  for (int i = 0; i < 6; ++i)
    late = std::max(late, shake.Step(0.02f).magnitude());
  EXPECT_GT(early, 0.3f) << "the hard shake runs on";
  EXPECT_LT(late, early) << "and dies away";
  // One step as long as the whole duration ends the shake, however much of it was left.
  shake.Step(CameraShake::kDuration);
  EXPECT_FALSE(shake.shaking());
  EXPECT_EQ(shake.Step(0.02f), Vector3::zero());
  shake.Kick(0);
  EXPECT_FALSE(shake.shaking()) << "a kick of nothing is none";
}

}  // namespace
}  // namespace stackway::test
