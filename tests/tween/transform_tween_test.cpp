// Tweens of transforms run by the engine's frame and physics step, in game time.
#include <functional>
#include <string>

#include "engine_tween_fixture.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "support/expected_assertions.h"

namespace sw::test {
namespace {

// Plays tweens of a Transform's position, rotation and scale, and of plain values across a scene
// load, with a whole Engine driving them. Each test starts its tweens, lets game time pass through
// Run or single frames, then reads the result back. The mover hangs under a parent at (0, 10, 0)
// so that world and local results differ: local (1, 2, 3) is world (1, 12, 3), and many expected
// numbers build on that. Starting a tween writes nothing by itself; the writes come with the
// frames and physics steps that follow.
class TransformTweenTest : public EngineTweenTest {
 protected:
  // The base SetUp goes first because it creates the engine and installs the TweenSystem these
  // objects and tweens run on.
  void SetUp() override {
    EngineTweenTest::SetUp();
    parent = &GameObject::Create("Parent")->transform();
    parent->position({0, 10, 0});
    t = &GameObject::Create("Mover")->transform();
    t->SetParent(parent, false);
    t->localPosition({1, 2, 3});
  }

  Transform* parent = nullptr;
  Transform* t = nullptr;
};

TEST_F(TransformTweenTest, MovesLandOnTheirEndAndKeepTheOtherAxes) {
  struct Case {
    std::string name;
    std::function<Tween(Transform&)> start;
    std::function<Vector3(const Transform&)> read;
    // Given in the space that `read` returns: MoveX to -4 expects world (-4, 12, 3), LocalMoveX to
    // 9 expects local (9, 2, 3).
    Vector3 expected;
  };
  auto world = [](const Transform& x) { return x.position(); };
  auto local = [](const Transform& x) { return x.localPosition(); };
  const Case cases[] = {
      {"Move",
       [](Transform& x) {
         return Tween::Move(x, {5, 6, 7}, 0.5f);
       },
       world,
       {5, 6, 7}},
      {"MoveX", [](Transform& x) { return Tween::MoveX(x, -4, 0.5f); }, world, {-4, 12, 3}},
      {"MoveY", [](Transform& x) { return Tween::MoveY(x, 0, 0.5f); }, world, {1, 0, 3}},
      {"MoveZ", [](Transform& x) { return Tween::MoveZ(x, 5, 0.5f); }, world, {1, 12, 5}},
      {"LocalMove",
       [](Transform& x) {
         return Tween::LocalMove(x, {5, 6, 7}, 0.5f);
       },
       local,
       {5, 6, 7}},
      {"LocalMoveX", [](Transform& x) { return Tween::LocalMoveX(x, 9, 0.5f); }, local, {9, 2, 3}},
      {"LocalMoveY", [](Transform& x) { return Tween::LocalMoveY(x, 0, 0.5f); }, local, {1, 0, 3}},
      {"LocalMoveZ",
       [](Transform& x) { return Tween::LocalMoveZ(x, -1, 0.5f); },
       local,
       {1, 2, -1}},
      {"Scale",
       [](Transform& x) {
         return Tween::Scale(x, {1.2f, 0.6f, 0.5f}, 0.5f);
       },
       [](const Transform& x) { return x.localScale(); },
       {1.2f, 0.6f, 0.5f}},
      {"uniform Scale",
       [](Transform& x) { return Tween::Scale(x, 0.0f, 0.5f); },
       [](const Transform& x) { return x.localScale(); },
       {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one mover, so the previous case's end is undone before the next start value
    // is read.
    t->localPosition({1, 2, 3});
    t->localScale({1, 1, 1});
    Tween tween = c.start(*t);
    // 24 of the 25 frames that make up 0.5 s: the tween must still be running one frame before its
    // end.
    Run(0.48f);
    EXPECT_TRUE(tween.active());
    Run(0.02f);
    EXPECT_FALSE(tween.active());
    EXPECT_EQ(c.read(*t), c.expected);
  }
}

TEST_F(TransformTweenTest, MoveFollowsTheDefaultEase) {
  Tween::MoveZ(*t, 13, 1.0f);  // from z 3
  Run(0.5f);
  // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75 of the way, so z is 10.5.
  EXPECT_NEAR(t->position().z, 3 + 10 * 0.75f, 1e-4f);
}

TEST_F(TransformTweenTest, RotationsTurnTheShortWayToTheirAngles) {
  Tween::Rotate(*t, {0, 90, 0}, 0.4f);
  Run(0.2f);
  EXPECT_NEAR(Quaternion::Angle(t->rotation(), Quaternion::identity()), 90 * 0.75f, 0.05f);
  Run(0.2f);
  ExpectSameRotation(t->rotation(), Quaternion::Euler(0, 90, 0));

  // With the parent turned, local and world rotation differ, which shows that LocalRotate aims at
  // the local one.
  parent->rotation(Quaternion::Euler(0, 90, 0));
  Tween::LocalRotate(*t, {0, 0, 30}, 0.1f);
  Run(0.1f);
  ExpectSameRotation(t->localRotation(), Quaternion::Euler(0, 0, 30));
  ExpectSameRotation(t->rotation(), Quaternion::Euler(0, 90, 0) * Quaternion::Euler(0, 0, 30));
}

TEST_F(TransformTweenTest, LookAtFacesThePointFromWhereTheTweenStarts) {
  Tween::LookAt(*t, {10, 12, 3}, 0.1f);
  t->position({0, 12, 3});  // moved before the tween's first update: the turn is settled from here
  Run(0.1f);
  ExpectNear(t->forward(), {1, 0, 0});

  Tween::LookAt(*t, t->position(), 0.1f);  // standing on the point keeps the rotation
  Run(0.1f);
  ExpectNear(t->forward(), {1, 0, 0});
}

TEST_F(TransformTweenTest, ZeroDurationLocalMoveLandsAtTheNextFrame) {
  t->localPosition({0, -5, 0});
  Tween::LocalMoveY(*t, 0, 0);
  // Even a tween of no length leaves the position alone until a frame runs.
  EXPECT_EQ(t->localPosition().y, -5);
  engine->Frame();
  EXPECT_EQ(t->localPosition(), Vector3(0, 0, 0));
}

TEST_F(TransformTweenTest, PhysicsStepTweensTakeWholeSteps) {
  // A 0.1 s turn in the physics step lands on the fifth 0.02 s step, float rounding or not.
  Tween turn = Tween::Rotate(*t, {-30, 0, 0}, 0.1f).SetUpdate(UpdateMode::Physics);
  engine->RunFrames(4);
  EXPECT_TRUE(turn.active());
  engine->Frame();
  EXPECT_FALSE(turn.active());
  ExpectSameRotation(t->rotation(), Quaternion::Euler(-30, 0, 0));
}

TEST_F(TransformTweenTest, TweensStandStillAtTimeScaleZero) {
  Tween::MoveX(*t, 11, 1.0f).SetEase(Ease::Linear);
  // Both tweens write the same position, one per frame and one per physics step, so each must keep
  // the axis the other moves.
  Tween::MoveY(*t, 22, 1.0f).SetEase(Ease::Linear).SetUpdate(UpdateMode::Physics);
  Run(0.5f);
  Time::timeScale(0);
  Run(1.0f);
  // Half of each way, x from 1 to 11 and y from 12 to 22; the second spent at scale zero adds
  // nothing.
  EXPECT_NEAR(t->position().x, 6, 1e-3f);
  EXPECT_NEAR(t->position().y, 17, 1e-3f);
  Time::timeScale(1);
  Run(0.5f);
  EXPECT_EQ(t->position().x, 11);
  EXPECT_EQ(t->position().y, 22);
}

TEST_F(TransformTweenTest, DestroyedTargetEndsQuietly) {
  int calls = 0;
  Tween tween = Tween::MoveX(*t, 100, 1.0f).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
  Run(0.1f);
  int before = calls;
  Destroy(&t->gameObject());
  // Longer than the tween's full second, so a surviving tween would also have run its completion
  // callback.
  Run(2.0f);  // the object's memory goes; the sanitizer build catches any touch
  EXPECT_EQ(calls, before + 1) << "only the update of the frame the destroy was asked in";
  EXPECT_FALSE(tween.active());
}

TEST_F(TransformTweenTest, KillAllStopsATransformsTweensWhereTheyStand) {
  bool completed = false;
  Tween::MoveX(*t, 100, 1.0f).OnComplete([&] { completed = true; });
  Tween::Rotate(*t, {0, 60, 0}, 1.0f);
  Tween::MoveX(*parent, 50, 1.0f);
  Run(0.5f);
  // Held in local space, because the parent's own tween goes on carrying the mover through the
  // world.
  Vector3 held = t->localPosition();
  // The move and the turn of the mover; the parent's tween has another target and is not counted.
  EXPECT_EQ(Tween::KillAll(*t), 2);
  Run(1.0f);
  EXPECT_EQ(t->localPosition(), held);
  EXPECT_FALSE(completed);
  EXPECT_EQ(parent->position().x, 50);
}

TEST_F(TransformTweenTest, SceneLoadEndsUnlinkedValueTweens) {
  GameObject* keeper = GameObject::Create("Keeper");
  DontDestroyOnLoad(keeper);
  float loose = 0, linked = 0;
  Tween::To([&] { return loose; }, [&](float v) { loose = v; }, 1, 1);
  Tween::To([&] { return linked; }, [&](float v) { linked = v; }, 1, 1).SetTarget(*keeper);
  Tween::Scale(keeper->transform(), 2, 1);
  ASSERT_TRUE(Succeeded(engine->LoadSceneNow("Empty")));
  Run(1.0f);
  // The load came before the first update, so the untargeted tween never wrote, while the two tied
  // to the kept object ran to their ends.
  EXPECT_EQ(loose, 0);
  EXPECT_EQ(linked, 1);
  EXPECT_EQ(keeper->transform().localScale(), Vector3(2, 2, 2));
}

}  // namespace
}  // namespace sw::test
