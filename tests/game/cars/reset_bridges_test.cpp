// Rivals re-seated when the player's car leaves a platform: the first rival there whose bridge
// another rival on the same platform already chose takes the player's last bridge instead.
#include <utility>
#include <vector>

#include "enemy_fixture.h"
#include "game/level/level_cars.h"
#include "game/level/platform.h"

namespace stackway::test {
namespace {

class ResetBridgesTest : public RivalTest {
 protected:
  void SetUp() override {
    RivalTest::SetUp();
    MakeLevel(2);
    MakePlayer(0);
  }
  // Started rivals, each on the platform and with the bridge of its seat.
  std::vector<RivalProbe*> Rivals(const std::vector<std::pair<int, int>>& seats) {
    std::vector<RivalProbe*> rivals;
    for (size_t i = 0; i < seats.size(); ++i)
      rivals.push_back(MakeRival());
    engine->Frame();
    for (size_t i = 0; i < seats.size(); ++i) {
      rivals[i]->onPlatformIndex = seats[i].first;
      rivals[i]->bridgeId = seats[i].second;
    }
    return rivals;
  }
  static std::vector<int> Bridges(const std::vector<RivalProbe*>& rivals) {
    std::vector<int> out;
    for (RivalProbe* e : rivals)
      out.push_back(e->bridgeId);
    return out;
  }
};

TEST_F(ResetBridgesTest, FirstRivalSharingABridgeOnThePlatformTakesThePlayersLastBridge) {
  std::vector<RivalProbe*> rivals = Rivals({{0, 1}, {1, 1}, {0, 2}, {0, 1}, {0, 2}});
  platforms[0]->ResetBridges(0);
  EXPECT_EQ(Bridges(rivals), (std::vector<int>{1, 1, 2, 0, 2})) << "only the first clash moves";
  platforms[0]->ResetBridges(1);
  EXPECT_EQ(Bridges(rivals), (std::vector<int>{1, 1, 2, 0, 2})) << "alone on its platform";
}

TEST_F(ResetBridgesTest, WithoutTheCarsLinksNothingMoves) {
  std::vector<RivalProbe*> rivals = Rivals({{0, 1}, {0, 1}});
  LevelCars* cars = LevelCars::Find();
  ASSERT_NE(cars, nullptr);
  engine->RemoveSystem(cars);
  platforms[0]->ResetBridges(0);
  engine->AddSystem(cars);
  EXPECT_EQ(Bridges(rivals), (std::vector<int>{1, 1}));
}

}  // namespace
}  // namespace stackway::test
