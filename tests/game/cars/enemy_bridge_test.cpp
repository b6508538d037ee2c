// A rival and the bridges: keeping off the player's bridge, driving onto a bridge, laying its
// bricks, backing off when they run out, and the targets ahead and behind.
#include "enemy_fixture.h"
#include "game/level/brick.h"
#include "game/level/bridge.h"
#include "platform/engine/project.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_body.h"

namespace stackway::test {
namespace {

using sw::Vector3;

class RivalBridgeTest : public RivalTest {
 protected:
  // A level whose first platform has `count` bridges, and a started rival on it.
  RivalProbe* RivalWithBridges(int count, int platformCount = 1) {
    MakeLevel(platformCount);
    for (int i = 1; i < count; ++i)
      MakeBridge(*platforms[0], 10);
    RivalProbe* rival = MakeRival();
    engine->Frame();
    return rival;
  }
  int Laid(const Bridge& b, GameColors color) const {
    int n = 0;
    for (const auto& tile : b.tiles)
      n += tile && tile->GetComponent<Brick>()->myColor == color;
    return n;
  }
  static bool OnLayer(const RivalProbe& rival, const char* layer) {
    return rival.gameObject().layer() == sw::Layers::NameToLayer(layer);
  }
};

TEST_F(RivalBridgeTest, ARivalTurnsAwayFromTheBridgeThePlayerTookOnItsPlatform) {
  RivalProbe* rival = RivalWithBridges(3);
  ASSERT_EQ(rival->bridgeId, 0);
  PlayerProbe* player = MakePlayer(0);
  for (int frame = 0; frame < 30; ++frame) {
    engine->Frame();
    EXPECT_NE(rival->bridgeId, 0);
  }
  player->lastBridge = rival->bridgeId;  // the player takes the rival's new bridge as well
  int taken = player->lastBridge;
  engine->Frame();
  EXPECT_NE(rival->bridgeId, taken);
  EXPECT_GE(rival->bridgeId, 0);
  EXPECT_LT(rival->bridgeId, 3);
}

TEST_F(RivalBridgeTest, ARivalMeetingTheBridgeThePlayerIsLayingKeepsOffItAndMakesForAnother) {
  RivalProbe* rival = RivalWithBridges(2);
  PlayerProbe* player = MakePlayer(-1);
  auto* trigger = bridges[0]->GetComponent<sw::BoxCollider>();
  player->OnTriggerEnter(*trigger);
  ASSERT_TRUE(player->InBridge());
  rival->OnTriggerEnter(*trigger);
  EXPECT_FALSE(rival->InBridge());
  EXPECT_FALSE(OnLayer(*rival, "NonCollisionCar"));
  EXPECT_EQ(rival->bridgeId, 1);
  player->run_.Exit();  // off the bridge, the player lays it no longer
  rival->OnTriggerEnter(*trigger);
  EXPECT_TRUE(rival->InBridge());
}

TEST_F(RivalBridgeTest, WithOneBridgeOnlyARivalKeepsTheBridgeThePlayerTook) {
  RivalProbe* rival = RivalWithBridges(1);
  MakePlayer(rival->bridgeId);
  engine->RunFrames(10);
  EXPECT_EQ(rival->bridgeId, 0);
}

TEST_F(RivalBridgeTest, APlayerOnAnotherPlatformLeavesTheRivalsBridgeAlone) {
  RivalProbe* rival = RivalWithBridges(3, 2);
  MakePlayer(rival->bridgeId, 1);
  engine->RunFrames(10);
  EXPECT_EQ(rival->bridgeId, 0);
}

TEST_F(RivalBridgeTest, TheTargetsAheadAndBehindFollowTheRivalsHeading) {
  RivalProbe* rival = RivalWithBridges(1);
  rival->move = false;  // nothing but the turn below moves it
  sw::Transform& car = rival->transform();
  sw::Tween::KillAll(car);
  car.eulerAngles({0, 90, 0});  // facing +x
  Vector3 at = car.position();
  rival->DecideForward();
  EXPECT_TRUE(Near(rival->targetPoint, at + Vector3{6, 0, 0}));
  rival->DecideBackward();
  EXPECT_TRUE(Near(rival->targetPoint, at + Vector3{-5, 0, 0}));
  Run(0.1f);
  EXPECT_TRUE(Near(car.forward(), {-1, 0, 0}, 1e-3f)) << "faces the point behind in 0.1 s";
}

TEST_F(RivalBridgeTest, ABridgeOfAnotherPlatformLeavesTheRivalOffIt) {
  RivalProbe* rival = RivalWithBridges(1);
  rival->onPlatformIndex = 1;  // the level has one platform: no bridge leaves the rival's
  rival->OnTriggerEnter(*bridges[0]->GetComponent<sw::BoxCollider>());
  EXPECT_FALSE(rival->InBridge());
  EXPECT_FALSE(OnLayer(*rival, "NonCollisionCar"));
}

TEST_F(RivalBridgeTest, DrivingOntoTheBridgeHandsTheRivalToBridgeDriving) {
  RivalProbe* rival = RivalWithBridges(1);
  Bridge& b = *bridges[0];
  b.transform().position({2, 0, 15});  // off the rival's line, so the centring shows
  rival->rigidbody->velocity({0, 0, 5});
  rival->OnTriggerEnter(*b.GetComponent<sw::BoxCollider>());
  EXPECT_TRUE(rival->InBridge());
  EXPECT_EQ(rival->bridgeRun().bridge(), &b);
  EXPECT_EQ(rival->bridgeRun().Direction(), 1);
  EXPECT_TRUE(OnLayer(*rival, "NonCollisionCar"));
  EXPECT_TRUE(Near(rival->rigidbody->velocity(), {}));
  Run(0.8f);  // 0.2 s of turning onto the bridge, then 0.5 s of centring on it
  EXPECT_NEAR(rival->transform().position().x, 2, 1e-3f);
}

TEST_F(RivalBridgeTest, ARivalLaysItsBricksBacksOffAndDecidesAgainOnThePlatform) {
  RivalProbe* rival = RivalWithBridges(1);
  Stack(*rival, 3);
  sw::Transform& car = rival->transform();
  car.position({0, 0, 8});
  rival->targetPoint = {0, 0, 40};
  Bridge& b = *bridges[0];
  int frames = 0;
  while (!rival->InBridge() && frames++ < 100)
    engine->Frame();
  ASSERT_TRUE(rival->InBridge()) << "drove onto the bridge";
  while (rival->bridgeRun().Direction() == 1 && frames++ < 300)
    engine->Frame();
  EXPECT_EQ(Laid(b, rival->myColor), 3);
  EXPECT_EQ(rival->GetBricksCount(), 0);
  int decisions = rival->decisionCounter;
  while ((rival->InBridge() || rival->decisionCounter == decisions) && frames++ < 400)
    engine->Frame();
  EXPECT_FALSE(rival->InBridge()) << "backed off the bridge";
  EXPECT_NE(rival->decisionCounter, decisions);
  EXPECT_TRUE(OnLayer(*rival, "Car"));
  EXPECT_LT(car.position().z, b.transform().position().z);
}

TEST_F(RivalBridgeTest, LeavingTheTriggerOnTheFarSideKeepsTheRivalOnTheBridge) {
  RivalProbe* rival = RivalWithBridges(1);
  Bridge& b = *bridges[0];
  auto* trigger = b.GetComponent<sw::BoxCollider>();
  rival->OnTriggerEnter(*trigger);
  rival->run_.Exit();
  rival->transform().position({0, 0, 17});
  rival->OnTriggerExit(*trigger);
  EXPECT_TRUE(rival->InBridge());
  EXPECT_TRUE(OnLayer(*rival, "NonCollisionCar"));
  // Meeting a bridge trigger while on it: onto the platform beyond, aiming 6 ahead.
  rival->OnTriggerEnter(*trigger);
  EXPECT_FALSE(rival->InBridge());
  EXPECT_TRUE(OnLayer(*rival, "Car"));
  EXPECT_TRUE(
      Near(rival->targetPoint, rival->transform().position() + rival->transform().forward() * 6));
}

}  // namespace
}  // namespace stackway::test
