// A rival's decisions: bricks first, then every second decision checks the stack; the bridge's
// entrance, the first free bridge, reaching a target, and the wheels after a new brick target.
#include <cmath>

#include "enemy_fixture.h"
#include "game/level/brick.h"
#include "game/level/bridge.h"

namespace stackway::test {
namespace {

using sw::Vector3;

class RivalDecisionTest : public RivalTest {
 protected:
  RivalProbe* StartedRival() {
    MakeLevel();
    RivalProbe* rival = MakeRival();
    engine->Frame();
    return rival;
  }
  // The target is a shown brick of the rival's colour, at the rival's own height (give or take
  // the sinking of a step or two).
  bool TargetsABrick(const RivalProbe& rival) const {
    if (std::abs(rival.targetPoint.y - rival.transform().position().y) > 0.05f) return false;
    for (Brick* b : platforms[0]->gameObject().GetComponentsInChildren<Brick>(true))
      if (b->visible && b->myColor == rival.myColor &&
          FlatDistance(b->transform().position(), rival.targetPoint) < 1e-4f)
        return true;
    return false;
  }
  // The entrance of the fixture's bridge: its root at (0, 0, 15) with unit scale, less half the
  // scale and one unit along -z.
  static constexpr Vector3 kEntrance{-0.5f, -0.5f, 13.5f};
};

TEST_F(RivalDecisionTest, TheFirstTwoDecisionsGoForBricksWhateverTheStack) {
  RivalProbe* rival = StartedRival();
  EXPECT_EQ(rival->decisionCounter, 1);  // the start decided once
  EXPECT_TRUE(TargetsABrick(*rival));
  Stack(*rival, 8);
  rival->Decide();
  EXPECT_EQ(rival->decisionCounter, 2);
  EXPECT_TRUE(TargetsABrick(*rival));
  rival->Decide();  // the first checking decision: 8 bricks are plenty
  EXPECT_EQ(rival->decisionCounter, 1);
  EXPECT_TRUE(Near(rival->targetPoint, kEntrance));
  rival->Decide();  // counter 1 goes for a brick again
  EXPECT_EQ(rival->decisionCounter, 2);
  EXPECT_TRUE(TargetsABrick(*rival));
}

TEST_F(RivalDecisionTest, ACheckingDecisionGoesToTheBridgeOnlyWithMoreBricksThanWanted) {
  struct Case {
    int wanted;
    int carried;
    bool toBridge;
  };
  const Case cases[] = {{3, 3, false}, {3, 4, true}, {2, 3, true}, {4, 4, false}, {2, 0, false}};
  RivalProbe* rival = StartedRival();
  for (const Case& c : cases) {
    while (!rival->stack_.Empty())
      rival->stack_.Release();
    Stack(*rival, c.carried);
    rival->collectingCarBricks = c.wanted;
    rival->decisionCounter = 2;
    rival->Decide();
    EXPECT_EQ(Near(rival->targetPoint, kEntrance), c.toBridge)
        << "wanting " << c.wanted << ", carrying " << c.carried;
    EXPECT_EQ(TargetsABrick(*rival), !c.toBridge);
    EXPECT_EQ(rival->decisionCounter, 1);
  }
}

TEST_F(RivalDecisionTest, HeadingForTheBridgeDrawsTheNextTripsBrickCount) {
  RivalProbe* rival = StartedRival();
  std::vector<int> seen(6, 0);
  for (int i = 0; i < 30; ++i) {
    rival->GetBridge();
    ++seen[static_cast<size_t>(rival->collectingCarBricks)];
  }
  EXPECT_EQ(seen[0] + seen[1] + seen[5], 0);
  EXPECT_GT(seen[2] * seen[3] * seen[4], 0);
}

TEST_F(RivalDecisionTest, RivalsClaimTheFreeBridgesInOrderThenShareAtRandom) {
  MakeLevel();
  MakeBridge(*platforms[0], 10);
  RivalProbe* first = MakeRival({-5, 0, -5});
  RivalProbe* second = MakeRival({0, 0, -5});
  RivalProbe* third = MakeRival({5, 0, -5});
  engine->Frame();
  EXPECT_EQ(first->bridgeId, 0);
  EXPECT_EQ(second->bridgeId, 1);
  EXPECT_TRUE(third->bridgeId == 0 || third->bridgeId == 1);
  EXPECT_TRUE(platforms[0]->BridgeAt(0)->isSelected);
  EXPECT_TRUE(platforms[0]->BridgeAt(1)->isSelected);
}

TEST_F(RivalDecisionTest, ReachingTheTargetIgnoringHeightDecidesAgain) {
  RivalProbe* rival = StartedRival();
  Vector3 at = rival->transform().position();
  rival->targetPoint = at + Vector3{1.6f, 0, 0};
  Steps(1);
  EXPECT_EQ(rival->decisionCounter, 1) << "1.6 away is not there yet";
  at = rival->transform().position();
  rival->targetPoint = at + Vector3{1.4f, 40, 0};
  Steps(1);
  EXPECT_EQ(rival->decisionCounter, 2);
  EXPECT_TRUE(TargetsABrick(*rival));
}

TEST_F(RivalDecisionTest, TheFrontWheelsFaceANewBrickTargetForAMomentThenStraighten) {
  RivalProbe* rival = StartedRival();
  rival->GetTargetPoint();
  sw::Transform& car = rival->transform();
  rival->targetPoint = car.position() + Vector3{20, 0, 20};  // 45 degrees to the right
  Steps(4);
  EXPECT_FALSE(rival->noRot);
  Vector3 toTarget = (rival->targetPoint - car.position()).normalized();
  float carOff = Vector3::Angle(car.forward(), toTarget);
  for (sw::Transform* wheel : {rival->leftFrontTire.get(), rival->rightFrontTire.get()}) {
    EXPECT_GT(wheel->localEulerAngles().y, 5);
    EXPECT_LT(Vector3::Angle(wheel->forward(), toTarget), carOff - 5);
  }
  Run(0.3f);  // the wheel moment is over
  EXPECT_TRUE(rival->noRot);
  Run(0.35f);
  for (sw::Transform* wheel : {rival->leftFrontTire.get(), rival->rightFrontTire.get()})
    EXPECT_TRUE(Near(wheel->localRotation() * Vector3::forward(), Vector3::forward()));
}

}  // namespace
}  // namespace stackway::test
