// Bridge driving: laying the stack tile by tile, turning back, crossing own tiles, and what a
// completed bridge leads to for each car kind.
#include <functional>
#include <string>
#include <vector>

#include "car_fixture.h"
#include "game/cars/cars_context.h"
#include "game/cars/finish_script.h"
#include "game/level/brick.h"
#include "game/level/bridge.h"
#include "game/level/camera_manager.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "game/ui/panel_manager.h"
#include "game/ui/ui_context.h"
#include "platform/engine/engine.h"
#include "platform/engine/time.h"
#include "platform/physics/physics_body.h"
#include "platform/sdk/vibration.h"

namespace stackway::test {
namespace {

// Puts cars straight onto a bridge and steps physics until something happens, so the tests don't
// depend on how many steps a tile takes. MakeLevel has to run first, because it fills the bridge
// list used here.
class BridgeDrivingTest : public CarTest {
 protected:
  // A car of `bricks` bricks standing at the start of bridge `b`, driven onto it.
  BodyProbe* OnBridge(int bricks, int b = 0, bool player = false) {
    // The level has one bridge per platform, so the same index names the bridge and the platform
    // the car is said to stand on.
    Bridge* bridge = bridges[b];
    BodyProbe* car = MakeBody(bridge->firstPos->position() + sw::Vector3{0, 0, -0.5f});
    car->player = player;
    car->onPlatformIndex = b;
    car->GetSpeed(0);
    Stack(*car, bricks);
    car->run_.Enter(*bridge);
    car->drive = true;
    return car;
  }
  // Runs physics steps until `done` holds, at most `limit`.
  bool StepUntil(const std::function<bool()>& done, int limit = 600) {
    return engine->RunUntil(done, limit);
  }
  // Tiles not yet laid are empty references, so they are tested before their brick is read.
  int Laid(const Bridge& b, GameColors color) const {
    int n = 0;
    for (const auto& tile : b.tiles)
      n += tile && tile->GetComponent<Brick>()->myColor == color;
    return n;
  }
  // Lays bricks of `color` on tiles first..last, as another car would have.
  void Cover(Bridge& b, GameColors color, int first, int last) {
    // Made 30 units to the side, away from the bridge; it only supplies the bricks.
    BodyProbe* other = MakeBody({30, 0, 0}, color);
    // Both ends are included: tiles 0 to 4 need five bricks.
    Stack(*other, last - first + 1);
    bool finished = false;
    for (int i = first; i <= last; ++i) {
      Brick* top = other->stack().Top()->GetComponent<Brick>();
      // The bridge takes the top brick first, and only then does Release drop it from the stack's
      // list. Without the Release the next round would offer the same brick again.
      ASSERT_TRUE(b.AddWay(*top, i, 0, finished));
      other->stack_.Release();
    }
  }
};

// Nobody steers this car: running out of bricks after the third tile is what turns it round. The
// direction becomes -1, laying ends, and the decision to go back is made once.
TEST_F(BridgeDrivingTest, ThreeBricksLayThreeTilesThenTheCarTurnsBack) {
  MakeLevel(1, 10);
  BodyProbe* rival = OnBridge(3);
  ASSERT_TRUE(StepUntil([&] { return rival->bridgeRun().Direction() == -1; }));
  Bridge& b = *bridges[0];
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(b.tiles[i]) << "tile " << i;
  EXPECT_FALSE(b.tiles[3]);
  EXPECT_EQ(rival->GetBricksCount(), 0);
  EXPECT_EQ(rival->backwardDecisions, 1);
  EXPECT_FALSE(rival->bridgeRun().Laying());
  EXPECT_TRUE(Played(true).empty());  // only the player's car sounds its bricks
  // Backing off: the car now moves against the bridge's direction.
  Steps(2);
  EXPECT_LT(rival->rigidbody->velocity().z, 0);
}

// Tiles 0 to 4 are already blue, so the car rolls over them for free. Its two bricks go to tiles 5
// and 6, top of the stack first, and six blue tiles are counted after the first of them.
TEST_F(BridgeDrivingTest, TilesOfTheCarsOwnColourCostNoBrick) {
  MakeLevel(1, 10);
  Bridge& b = *bridges[0];
  Cover(b, GameColors::Blue, 0, 4);
  BodyProbe* car = OnBridge(2);
  // Both bricks are remembered before driving, since laying them takes them off the stack.
  sw::GameObject* bottom = car->stack().At(0);
  sw::GameObject* top = car->stack().At(1);
  ASSERT_TRUE(StepUntil([&] { return car->GetBricksCount() < 2; }));
  EXPECT_EQ(b.tiles[5].get(), top);
  EXPECT_EQ(Laid(b, GameColors::Blue), 6);
  ASSERT_TRUE(StepUntil([&] { return car->GetBricksCount() == 0; }));
  EXPECT_EQ(b.tiles[6].get(), bottom);
}

TEST_F(BridgeDrivingTest, LayingOverAnotherColourReplacesItsTile) {
  MakeLevel(1, 10);
  Bridge& b = *bridges[0];
  Cover(b, GameColors::Red, 0, 0);
  BodyProbe* car = OnBridge(1);
  ASSERT_TRUE(StepUntil([&] { return car->GetBricksCount() == 0; }));
  EXPECT_EQ(b.tiles[0]->GetComponent<Brick>()->myColor, GameColors::Blue);
}

// The player turns at tile 4 and backs down to 2. Going forward again costs nothing on tiles 2 and
// 3, so the next brick lands on tile 4 and tile 5 stays empty.
TEST_F(BridgeDrivingTest, ThePlayerResumesAtTheTileItBackedTo) {
  MakeLevel(1, 10);
  Bridge& b = *bridges[0];
  BodyProbe* player = OnBridge(6, 0, true);
  ASSERT_TRUE(StepUntil([&] { return Laid(b, GameColors::Blue) == 4; }));
  player->ChangeDirectionOnBridge(0.3f);  // a swipe down
  Steps(1);
  EXPECT_EQ(player->bridgeRun().StartTile(), 4);
  // Back over about two tiles: the tile count follows the car down.
  ASSERT_TRUE(StepUntil([&] { return player->bridgeRun().StartTile() <= 2; }));
  EXPECT_EQ(player->bridgeRun().StartTile(), 2);
  player->run_.TurnForward();  // a swipe up
  int left = player->GetBricksCount();
  // Tiles 2 and 3 are already blue: the next brick goes to tile 4.
  ASSERT_TRUE(StepUntil([&] { return player->GetBricksCount() < left; }));
  EXPECT_TRUE(b.tiles[4]);
  EXPECT_FALSE(b.tiles[5]);
}

// Unlike the player's, a rival's start tile doesn't follow the car down: it goes to 0 as soon as
// the rival backs off.
TEST_F(BridgeDrivingTest, ARivalRestartsEveryBridgeAtTileZero) {
  MakeLevel(1, 10);
  Bridge& b = *bridges[0];
  BodyProbe* rival = OnBridge(6);
  ASSERT_TRUE(StepUntil([&] { return Laid(b, GameColors::Blue) == 3; }));
  rival->ChangeDirectionOnBridge(0.3f);
  Steps(20);
  EXPECT_EQ(rival->bridgeRun().StartTile(), 0);
  // A red tile at the very start tells the two rules apart. Only a rival that counts from tile 0
  // again spends a brick there; one resuming near tile 3 would leave it red.
  Cover(b, GameColors::Red, 0, 0);
  rival->run_.TurnForward();
  int left = rival->GetBricksCount();
  ASSERT_TRUE(StepUntil([&] { return rival->GetBricksCount() < left; }));
  EXPECT_EQ(b.tiles[0]->GetComponent<Brick>()->myColor, GameColors::Blue);
}

// With nothing to lay, the run ends on the first step. The car doesn't turn round, as its
// direction stays 1; it is moved back at least 5 units from where it stood before that step.
TEST_F(BridgeDrivingTest, AnEmptyStackIsPushedBackOffTheBridge) {
  MakeLevel(1, 10);
  BodyProbe* car = OnBridge(0);
  float z = car->transform().position().z;
  Steps(1);
  EXPECT_FALSE(car->bridgeRun().Laying());
  EXPECT_FLOAT_EQ(car->speed().Current(), 0);
  EXPECT_EQ(car->bridgeRun().Direction(), 1);
  Run(0.8f);
  EXPECT_LE(car->transform().position().z, z - 5 + 1e-3f);
}

// Three tiles out of five bricks leave two. Crossing also restores top speed, lays out a full blue
// share on the next platform, and opens the panel with game time stopped.
TEST_F(BridgeDrivingTest, ThePlayerCrossingToTheNextPlatformSpendsExactlyTheLaidBricks) {
  MakeLevel(2, 3);
  sw::GameObject* panel = Prepare("BridgeCompleted");
  sw::GameObject* panels = Prepare("Panels");
  // The panel is assigned before the manager is created, so crossing the bridge has something to
  // open.
  panels->AddComponent<PanelManager>()->BridgeCompletedPanel = panel;
  Create(panels);
  sw::SceneService<LevelContext>().hasDestroyPower =
      sw::SceneService<LevelContext>().hasNoDestroyPower = true;
  BodyProbe* player = OnBridge(5, 0, true);
  ASSERT_TRUE(StepUntil([&] { return player->onPlatformIndex == 1; }));
  EXPECT_EQ(player->GetBricksCount(), 2);
  // The brick that completes the bridge is laid without a sound of its own.
  EXPECT_EQ(Played(true), std::vector<std::string>(2, "putBrick"));
  EXPECT_EQ(sw::Vibration::Recorded(), std::vector<int>(2, 100));
  EXPECT_FALSE(player->InBridge());
  EXPECT_FALSE(player->bridgeRun().Laying());
  EXPECT_FLOAT_EQ(player->speed().Current(), player->speed().TopSpeed());
  EXPECT_EQ(Shown(*platforms[1], GameColors::Blue), platforms[1]->brickCountPerCar);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(sw::Time::timeScale(), 0);
  EXPECT_EQ(player->gameObject().layer(), sw::Layers::NameToLayer("Car"));
}

// BridgeId counts within the new platform, so 0 there is bridges[1] of the whole level. Four
// bricks less three tiles leave one.
TEST_F(BridgeDrivingTest, ARivalCrossingToTheNextPlatformPicksABridgeThere) {
  MakeLevel(2, 3);
  BodyProbe* rival = OnBridge(4);
  ASSERT_TRUE(StepUntil([&] { return rival->onPlatformIndex == 1; }));
  EXPECT_EQ(rival->BridgeId(), 0);
  EXPECT_TRUE(bridges[1]->isSelected);
  EXPECT_EQ(rival->forwardDecisions, 1);
  EXPECT_EQ(rival->GetBricksCount(), 1);
}

// The loss comes in two stages: the camera turns to the rival within a step, while the panel is
// still closed then and opens within the next 1.1 seconds.
TEST_F(BridgeDrivingTest, ARivalCompletingTheLastBridgeLosesTheLevelForThePlayer) {
  MakeLevel(1, 3);
  sw::GameObject* lost = Prepare("Lost");
  sw::GameObject* panels = Prepare("Panels");
  panels->AddComponent<PanelManager>()->levelLostPanel = lost;
  Create(panels);
  sw::GameObject* rig = Prepare("Camera");
  auto* camera = rig->AddComponent<CameraManager>();
  Create(rig);
  BodyProbe* rival = OnBridge(4);
  ASSERT_TRUE(StepUntil([&] { return Laid(*bridges[0], GameColors::Blue) == 3; }));
  Steps(1);
  EXPECT_EQ(camera->FollowObject(), &rival->transform());
  EXPECT_FALSE(lost->activeSelf());
  Run(1.1f);
  EXPECT_TRUE(lost->activeSelf());
  EXPECT_TRUE(sw::SceneService<UiContext>().panels->finished);
}

// Kept outside the test because the signal is connected to a plain function. It outlives a single
// test, so it is set to zero before connecting.
int stopped = 0;
void CountStop() {
  ++stopped;
}

TEST_F(BridgeDrivingTest, ThePlayerCompletingTheLastBridgeStopsTheRivalsAndStartsTheFinish) {
  MakeLevel(1, 3);
  sw::GameObject* finish = Prepare("Finish");
  auto* script = finish->AddComponent<FinishScript>();
  script->finishObjects.emplace_back(Prepare("Object"));
  Create(finish);
  stopped = 0;
  sw::Connection counting = sw::SceneService<CarsContext>().carHasStopped.Connect(&CountStop);
  BodyProbe* player = OnBridge(5, 0, true);
  ASSERT_TRUE(StepUntil([&] { return player->gameFinished; }));
  EXPECT_FALSE(player->InBridge());
  EXPECT_EQ(stopped, 1);
  // The brick on the last tile still counts: the finish run spends it first.
  EXPECT_EQ(player->GetBricksCount(), 3);
  EXPECT_FALSE(player->isThrowing);
  // Thirty more steps on the finish run show that the stop signal is not sent again.
  Steps(30);
  EXPECT_EQ(stopped, 1);
}

}  // namespace
}  // namespace stackway::test
