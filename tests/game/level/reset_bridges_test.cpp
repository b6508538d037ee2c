/*
 * Checks how a platform separates rivals that have picked the same bridge. ResetBridges reads the
 * rivals from the level manager's list and reaches their platform and bridge through the CarLinks
 * functions, which the fixture points at a small Enemy type defined here. The level manager stays
 * inactive, so none of its start code runs.
 */
#include <vector>

#include "game/level/car_links.h"
#include "game/level/level_manager.h"
#include "game/level/platform.h"
#include "level_fixture.h"

namespace stackway {
// The rival cars live in a room above this one; here a rival is only its seat.
class Enemy final : public sw::Behaviour {
 public:
  int platform = 0;
  int bridge = -1;
};
}  // namespace stackway

namespace stackway::test {
namespace {

class ResetBridgesTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    CarLinks::onPlatformIndex = [](const Enemy& e) { return e.platform; };
    CarLinks::bridgeId = [](const Enemy& e) { return e.bridge; };
    CarLinks::setBridgeId = [](Enemy& e, int id) { e.bridge = id; };
    // The player's last bridge is 0, a value no rival starts with, so a moved rival is easy to
    // spot.
    CarLinks::ourCarLastBridge = [] { return 0; };
    level = Prepare("Level")->AddComponent<LevelManager>();
    // Set by hand, because an inactive level manager does not register itself.
    LevelManager::instance = level;
    platform = Prepare("Platform")->AddComponent<Platform>();
  }
  void TearDown() override {
    // The links are static, so they are cleared to keep them out of later tests.
    CarLinks::onPlatformIndex = nullptr;
    CarLinks::bridgeId = nullptr;
    CarLinks::setBridgeId = nullptr;
    CarLinks::ourCarLastBridge = nullptr;
    LevelTest::TearDown();
  }
  Enemy* Rival(int onPlatform, int bridge) {
    auto* e = sw::GameObject::Create("Rival")->AddComponent<Enemy>();
    e->platform = onPlatform;
    e->bridge = bridge;
    // The order of this list decides which rival counts as the first clash.
    level->enemies.emplace_back(e);
    return e;
  }
  static std::vector<int> Bridges(const std::vector<Enemy*>& rivals) {
    std::vector<int> out;
    for (Enemy* e : rivals)
      out.push_back(e->bridge);
    return out;
  }

  LevelManager* level = nullptr;
  Platform* platform = nullptr;
};

TEST_F(ResetBridgesTest, FirstRivalSharingABridgeOnThePlatformTakesThePlayersLastBridge) {
  std::vector<Enemy*> rivals{Rival(0, 1), Rival(1, 1), Rival(0, 2), Rival(0, 1), Rival(0, 2)};
  platform->ResetBridges(0);
  // On platform 0 the bridges are 1, 2, 1, 2. The third of these repeats bridge 1 and moves to 0;
  // the fourth repeats bridge 2 but stays, as one call moves one rival. The rival on platform 1 is
  // not compared.
  EXPECT_EQ(Bridges(rivals), (std::vector<int>{1, 1, 2, 0, 2})) << "only the first clash moves";
  platform->ResetBridges(1);
  EXPECT_EQ(Bridges(rivals), (std::vector<int>{1, 1, 2, 0, 2})) << "alone on its platform";
}

TEST_F(ResetBridgesTest, WithoutTheCarsRoomNothingMoves) {
  // One missing link is enough: the clash is there, but without a way to set the bridge both
  // rivals keep theirs.
  CarLinks::setBridgeId = nullptr;
  std::vector<Enemy*> rivals{Rival(0, 1), Rival(0, 1)};
  platform->ResetBridges(0);
  EXPECT_EQ(Bridges(rivals), (std::vector<int>{1, 1}));
}

}  // namespace
}  // namespace stackway::test
