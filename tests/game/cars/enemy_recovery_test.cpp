// A rival that stops moving backs out of the jam after 1.5 s and is put back onto its platform
// after 2.25 s; one that jiggles about one spot is put back after 4 s; one that falls below
// y = -5 is put back at once.
#include "enemy_fixture.h"

namespace stackway::test {
namespace {

using sw::Vector3;

constexpr float kStep = 0.02f;
constexpr Vector3 kRespawnPoint{0, 4, 0};  // platform 0 at the origin, 4 above it

class RivalRecoveryTest : public RivalTest {
 protected:
  // A started rival on platform 0 that drives at `speed` (0: it stands still).
  RivalProbe* RivalAtSpeed(float speed) {
    MakeLevel();
    RivalProbe* rival = MakeRival({8, 0, -6});
    engine->Frame();
    rival->speed_.TopSpeed(speed);
    rival->speed_.RunAt(speed);
    rival->speed_.LoadPerBrick(0);
    return rival;
  }
};

TEST_F(RivalRecoveryTest, AStandingRivalBacksOutAfterOneAndAHalfSecondsAndDecidesAfresh) {
  RivalProbe* rival = RivalAtSpeed(0);
  sw::Transform& car = rival->transform();
  Vector3 stood;  // where it stood up to the back-out
  int steps = StepsUntil([&] {
    if (rival->firstControl) return true;
    stood = car.position();
    return false;
  });
  // The first step still counts as movement (from the origin); standing starts after it.
  EXPECT_NEAR(static_cast<float>(steps - 1) * kStep, Enemy::MAXTIME, kStep + 1e-4f);
  Vector3 back = stood - car.forward() * 3;
  int decisions = rival->decisionCounter;
  EXPECT_FLOAT_EQ(rival->speed().Current(), 0);
  EXPECT_FALSE(rival->InBridge());
  Run(0.6f);
  EXPECT_LT(FlatDistance(car.position(), back), 0.05f);
  EXPECT_NE(rival->decisionCounter, decisions) << "decided afresh when the back-out ended";
}

TEST_F(RivalRecoveryTest, ABackOutOnABridgeTakesTheRivalOffIt) {
  RivalProbe* rival = RivalAtSpeed(0);
  rival->run_.StayOn();
  rival->run_.TurnBack();  // backing, at no speed: it stands on the bridge
  StepsUntil([&] { return rival->firstControl; });
  EXPECT_FALSE(rival->InBridge());
}

TEST_F(RivalRecoveryTest, ACreepingRivalIsNotBackedOutButPutBackAfterTwoAndAQuarterSeconds) {
  // 100 * 0.02 * 0.02 = 0.04 a step: below the 0.05 that counts as moving, yet it gets more
  // than 2 units from where it last moved before the back-out is due.
  RivalProbe* rival = RivalAtSpeed(100);
  rival->targetPoint = rival->transform().position() + Vector3{0, 0, 40};
  bool backedOut = false;
  int steps = StepsUntil([&] {
    backedOut = backedOut || rival->firstControl;
    return FlatDistance(rival->transform().position(), {}) < 1;
  });
  EXPECT_NEAR(static_cast<float>(steps - 1) * kStep, 2.25f, kStep + 1e-4f);
  EXPECT_FALSE(backedOut);
  EXPECT_TRUE(Near(rival->transform().position(), kRespawnPoint, 0.05f));
  EXPECT_FLOAT_EQ(rival->time, 0);
}

TEST_F(RivalRecoveryTest, AJigglingRivalIsPutBackAfterFourSecondsAtOneSpot) {
  // Pushed to and fro by a wall: it moves every step, more than counts as moving, yet stays put.
  RivalProbe* rival = RivalAtSpeed(0);
  Vector3 spot = rival->transform().position();
  bool out = false;
  int steps = StepsUntil([&] {
    if (Near(rival->transform().position(), kRespawnPoint, 0.05f)) return true;
    out = !out;
    rival->transform().position(spot + Vector3{out ? 0.2f : 0.0f, 0, 0});
    return false;
  });
  ASSERT_GT(steps, 0);
  EXPECT_FALSE(rival->firstControl) << "no back-out: it never stood";
  EXPECT_NEAR(static_cast<float>(steps) * kStep, 4, 2 * kStep + 1e-4f);
}

TEST_F(RivalRecoveryTest, AFallenRivalIsPutBackAtOnce) {
  RivalProbe* rival = RivalAtSpeed(600);
  Steps(5);
  rival->run_.StayOn();
  rival->transform().position({10, -5.5f, 10});
  rival->transform().eulerAngles({0, 90, 20});
  int decisions = rival->decisionCounter;
  Steps(1);
  EXPECT_TRUE(Near(rival->transform().position(), kRespawnPoint, 0.3f));
  EXPECT_FALSE(rival->InBridge());
  EXPECT_NE(rival->decisionCounter, decisions);
}

}  // namespace
}  // namespace stackway::test
