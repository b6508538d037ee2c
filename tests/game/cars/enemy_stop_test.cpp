// When the player completes the last bridge every rival stops: it no longer steers, collects
// or lays bricks, and its triggers are ignored.
#include <vector>

#include "enemy_fixture.h"
#include "game/level/brick.h"
#include "game/level/bridge.h"
#include "platform/physics/box_collider.h"

namespace stackway::test {
namespace {

using sw::Vector3;

// What the player's car completing the last bridge does to the rivals: the stop event reaches each
// through its handler (who raises it, and that every rival listens, the bridge driving and start
// tests cover).
void PlayerFinishes(const std::vector<RivalProbe*>& rivals) {
  for (RivalProbe* rival : rivals)
    rival->OnCarStopped();
}

// Counts the slots whose handle is set, so a slot with no tile yet adds 0.
int LaidTiles(const Bridge& b) {
  int n = 0;
  for (const auto& tile : b.tiles)
    n += static_cast<bool>(tile);
  return n;
}

TEST_F(RivalTest, TheStopStopsEveryRival) {
  MakeLevel();
  std::vector<RivalProbe*> rivals;
  for (int i = 0; i < 3; ++i)
    rivals.push_back(MakeRival({static_cast<float>(i) * 5 - 5, 0, -5}));
  engine->Frame();
  Steps(10);
  PlayerFinishes(rivals);
  for (RivalProbe* rival : rivals) {
    EXPECT_FALSE(rival->move);
    EXPECT_EQ(rival->bridgeRun().Direction(), -1);
    EXPECT_FALSE(rival->bridgeRun().Laying());
  }
  // Turns already under way end; after that no rival turns again.
  Run(0.8f);
  std::vector<sw::Quaternion> headings;
  for (RivalProbe* rival : rivals)
    headings.push_back(rival->transform().rotation());
  Run(1);
  for (size_t i = 0; i < rivals.size(); ++i) {
    sw::Quaternion now = rivals[i]->transform().rotation();
    EXPECT_TRUE(Near(now * Vector3::forward(), headings[i] * Vector3::forward())) << i;
  }
}

TEST_F(RivalTest, AStoppedRivalIgnoresItsTriggers) {
  MakeLevel();
  RivalProbe* rival = MakeRival();
  engine->Frame();
  PlayerFinishes({rival});
  Brick* own = FieldBrick(rival->transform().position(), rival->myColor);
  rival->OnTriggerEnter(*own->GetComponent<sw::BoxCollider>());
  EXPECT_EQ(rival->GetBricksCount(), 0);
  EXPECT_TRUE(own->visible);
  auto* bridgeTrigger = bridges[0]->GetComponent<sw::BoxCollider>();
  rival->OnTriggerEnter(*bridgeTrigger);
  EXPECT_FALSE(rival->InBridge());
  rival->run_.StayOn();
  rival->OnTriggerExit(*bridgeTrigger);
  EXPECT_TRUE(rival->InBridge());
}

TEST_F(RivalTest, ARivalLayingABridgeStopsLayingWhenThePlayerFinishes) {
  MakeLevel(1, 10);
  RivalProbe* rival = MakeRival({0, 0, 8});
  engine->Frame();
  Stack(*rival, 8);
  rival->targetPoint = {0, 0, 40};
  Bridge& b = *bridges[0];
  ASSERT_TRUE(engine->RunUntil([&] { return LaidTiles(b) == 2; }, 200));
  PlayerFinishes({rival});
  Run(1);
  EXPECT_EQ(LaidTiles(b), 2);
  EXPECT_EQ(rival->GetBricksCount(), 6);
}

}  // namespace
}  // namespace stackway::test
