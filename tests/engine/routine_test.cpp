/*
 * Runs coroutines owned by a component and checks on which frame each one resumes. The waiter's
 * routines append marks as they pass each point, and the tests step the engine and compare the
 * marks. Five frames make 0.1 s of game time, so the waits and frame counts below are chosen
 * together. The last tests cover delayed calls by method name, which go through the probe's
 * described methods.
 */
#include "engine_fixture.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"

namespace sw::test {
namespace {

using ::testing::ElementsAre;

class Waiter : public Behaviour {
 public:
  std::vector<std::string> marks;
  Routine GameWait(float s) {
    marks.push_back("begin");
    co_await WaitSeconds(s);
    marks.push_back("game");
  }
  Routine RealWait(float s) {
    co_await WaitRealSeconds(s);
    marks.push_back("real");
  }
  // Marks before it waits, so starting the routine already gives one "step" without any physics
  // step.
  Routine PhysicsLoop() {
    while (true) {
      marks.push_back("step");
      co_await WaitPhysicsStep();
    }
  }
  // Waits before it marks, so starting the routine gives no mark and the count equals the frames
  // on which it resumed.
  Routine FrameLoop() {
    while (true) {
      co_await WaitFrame();
      marks.push_back("frame");
    }
  }
  int count(const std::string& m) const {
    return static_cast<int>(std::count(marks.begin(), marks.end(), m));
  }
};

TEST_F(EngineTest, RoutineRunsAtOnceUpToItsFirstWait) {
  auto* w = GameObject::Create("W")->AddComponent<Waiter>();
  w->StartRoutine(w->GameWait(0.1f));
  EXPECT_THAT(w->marks, ElementsAre("begin"));
  engine->RunFrames(4);  // 0.08 s
  EXPECT_THAT(w->marks, ElementsAre("begin"));
  engine->RunFrames(1);  // 0.10 s
  EXPECT_THAT(w->marks, ElementsAre("begin", "game"));
}

TEST_F(EngineTest, GameTimeWaitsStandStillAtScaleZeroButRealTimeWaitsRun) {
  auto* w = GameObject::Create("W")->AddComponent<Waiter>();
  w->StartRoutine(w->GameWait(0.1f));
  w->StartRoutine(w->RealWait(0.1f));
  w->StartRoutine(w->PhysicsLoop());
  // The scale is set after the routines have started, so each one is already standing at its first
  // wait.
  Time::timeScale(0);
  engine->RunFrames(30);
  EXPECT_EQ(w->count("game"), 0);
  EXPECT_EQ(w->count("real"), 1);
  EXPECT_EQ(w->count("step"), 1) << "only the first pass: no physics steps at scale 0";
  Time::timeScale(1);
  engine->RunFrames(5);
  EXPECT_EQ(w->count("game"), 1);
  // One mark from the start plus one for each of the five frames at scale 1. The same five frames
  // bring the 0.1 s game wait to its end.
  EXPECT_EQ(w->count("step"), 6);
}

TEST_F(EngineTest, FrameWaitResumesOncePerFrame) {
  auto* w = GameObject::Create("W")->AddComponent<Waiter>();
  w->StartRoutine(w->FrameLoop());
  engine->RunFrames(3);
  EXPECT_EQ(w->count("frame"), 3);
}

TEST_F(EngineTest, RoutinesEndWithTheirOwnerAndStopOnDeactivation) {
  GameObject* go = GameObject::Create("W");
  auto* w = go->AddComponent<Waiter>();
  w->StartRoutine(w->FrameLoop());
  engine->Frame();
  go->SetActive(false);
  engine->RunFrames(3);
  // Activating the object again does not bring the routine back, so the count stays at the single
  // frame that ran before deactivation.
  go->SetActive(true);
  engine->RunFrames(3);
  EXPECT_EQ(w->count("frame"), 1) << "deactivation stopped the routine for good";
  w->StartRoutine(w->FrameLoop());
  Destroy(go);
  engine->RunFrames(3);  // must not touch the freed owner
}

TEST_F(EngineTest, DelayedCallByNameRunsOnceAfterGameTime) {
  auto* p = GameObject::Create("P")->AddComponent<Probe>();
  // At 0.02 s a frame the call is not yet due after two frames (0.04 s) and runs on the third
  // (0.06 s).
  p->Invoke("Poke", 0.05f);
  EXPECT_TRUE(p->IsInvoking());
  engine->RunFrames(2);
  EXPECT_EQ(p->pokes, 0);
  engine->RunFrames(1);
  EXPECT_EQ(p->pokes, 1);
  engine->RunFrames(5);
  EXPECT_EQ(p->pokes, 1);
  p->Invoke("Poke", 0.02f);
  // Destroys only the component while its call is still pending; the frames that follow run past
  // the time it was due.
  Destroy(p);
  engine->RunFrames(3);  // the call dies with its component
}

TEST_F(EngineTest, DelayedCallOfUnknownMethodIsLogged) {
  auto* p = GameObject::Create("P")->AddComponent<Probe>();
  // The name is looked up at run time, so a wrong one compiles. It has to end as a log line and
  // not as an exception out of the frame.
  p->Invoke("Nope", 0);
  engine->RunFrames(2);
  EXPECT_TRUE(Debug::CapturedContains("cannot call 'Nope'"));
}

}  // namespace
}  // namespace sw::test
