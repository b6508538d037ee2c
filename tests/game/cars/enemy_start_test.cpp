// A rival's start: its colour after the player's, its paint, speed, bricks and registration.
#include <vector>

#include "enemy_fixture.h"
#include "game/cars/cars_context.h"
#include "game/level/color_manager.h"
#include "game/level/level_cars.h"
#include "game/level/level_context.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace stackway::test {
namespace {

// One row of the colour test. The length of `rivals` also sets how many rivals the test makes.
struct ColourCase {
  int player;
  std::vector<GameColors> rivals;  // in start order
};

class RivalColourTest : public RivalTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(RivalColourTest, RivalsTakeTheColoursAfterThePlayersInStartOrder) {
  MakeLevel();
  // Replaces the choice of 0 made in SetUp. It has to come before the frame below, because the
  // rivals take their colours when they start.
  Progress::ColorChoice(GetParam().player);
  std::vector<RivalProbe*> rivals;
  for (size_t i = 0; i < GetParam().rivals.size(); ++i)
    rivals.push_back(MakeRival({static_cast<float>(i) * 4, 0, -5}));
  // One frame starts all the rivals together, so the order they were made in is the start order
  // the rows describe.
  engine->Frame();
  ColorManager* colors = sw::SceneService<LevelContext>().colors.get();
  for (size_t i = 0; i < rivals.size(); ++i) {
    GameColors expected = GetParam().rivals[i];
    EXPECT_EQ(rivals[i]->myColor, expected) << "rival " << i;
    // Each body renderer wears the colour's texture on its own copy of the material.
    sw::Texture* texture = colors->textureCars[static_cast<size_t>(expected)].get();
    for (auto* renderer : rivals[i]->gameObject().GetComponentsInChildren<sw::MeshRenderer>())
      EXPECT_EQ(renderer->material()->GetTexture(sw::Material::kBaseMap), texture);
  }
  // The shared material must stay untextured. Painting it directly would let one rival's colour
  // show on every car that uses it.
  EXPECT_EQ(colors->materialCar->GetTexture(sw::Material::kBaseMap), nullptr);
  EXPECT_EQ(sw::SceneService<CarsContext>().rivalsStarted, static_cast<int>(rivals.size()));
}

// The rows follow one cycle: Red, Yellow, Green, Blue, then Red again. Choice 2 begins at Green;
// choice 3 begins at Blue, so its second rival wraps round to Red.
INSTANTIATE_TEST_SUITE_P(
    PlayerColours, RivalColourTest,
    ::testing::Values(
        ColourCase{0, {GameColors::Red, GameColors::Yellow, GameColors::Green, GameColors::Blue}},
        ColourCase{2, {GameColors::Green, GameColors::Blue}},
        ColourCase{3, {GameColors::Blue, GameColors::Red, GameColors::Yellow}}));

TEST_F(RivalTest, StartScalesTheTopSpeedLaysOutBricksAndRegisters) {
  MakeLevel();
  // Set before the rival's first frame, since the start is what applies the percentage: 600 * 80 /
  // 100 = 480.
  ConfigAsset<SceneCreator>().EnemySpeedPercent = 80;
  RivalProbe* rival = MakeRival();
  engine->Frame();
  EXPECT_FLOAT_EQ(rival->speed().TopSpeed(), 480);      // 600 of catalogue entry 0, at 80 percent
  EXPECT_FLOAT_EQ(rival->speed().Acceleration(), 300);  // unscaled: 600 / 2 s
  EXPECT_TRUE(rival->speed().Accelerating());
  EXPECT_GE(rival->collectingCarBricks, 2);
  EXPECT_LE(rival->collectingCarBricks, 4);
  EXPECT_EQ(Shown(*platforms[0], rival->myColor), platforms[0]->brickCountPerCar);
  ASSERT_EQ(level->enemies.size(), 1u);
  EXPECT_EQ(level->enemies[0].get(), rival);
  EXPECT_EQ(sw::SceneService<CarsContext>().carHasStopped.size(), 1u);
}

TEST_F(RivalTest, TheBricksWantedBeforeABridgeTripRangeFromTwoToFour) {
  MakeLevel();
  // Slots 0 to 5 leave room on both sides of the range 2 to 4, so a draw that is off by one is
  // counted and fails the check below.
  std::vector<int> seen(6, 0);
  for (int i = 0; i < 40; ++i) {
    RivalProbe* rival = MakeRival({static_cast<float>(i % 8) * 3, 0, -5});
    // The count is drawn at the start, so it can be read only after this frame.
    engine->Frame();
    ++seen[static_cast<size_t>(rival->collectingCarBricks)];
    // Positions repeat every eight rivals, so each one is removed before another is made.
    sw::Destroy(&rival->gameObject());
  }
  EXPECT_EQ(seen[0] + seen[1] + seen[5], 0);
  EXPECT_GT(seen[2], 0);
  EXPECT_GT(seen[3], 0);
  EXPECT_GT(seen[4], 0);
}

TEST_F(RivalTest, ADestroyedRivalNoLongerListensForTheStop) {
  MakeLevel();
  RivalProbe* rival = MakeRival();
  engine->Frame();
  // Proves the rival did subscribe; without this, the zero at the end would also pass for a rival
  // that never listened.
  ASSERT_EQ(sw::SceneService<CarsContext>().carHasStopped.size(), 1u);
  sw::Destroy(&rival->gameObject());
  engine->Frame();
  EXPECT_EQ(sw::SceneService<CarsContext>().carHasStopped.size(), 0u);
}

TEST_F(RivalTest, TheLevelStartResetsTheColourCounter) {
  // Any value but zero would do: it makes the reset visible.
  sw::SceneService<CarsContext>().rivalsStarted = 3;
  LevelCars* cars = LevelCars::Find();
  ASSERT_NE(cars, nullptr);
  cars->LevelStarting();
  EXPECT_EQ(sw::SceneService<CarsContext>().rivalsStarted, 0);
}

TEST_F(RivalTest, InTheOpeningSecondsABumpWithThePlayerShedsNeitherStack) {
  MakeLevel();
  PlayerProbe* player = MakePlayer(-1);
  RivalProbe* rival = MakeRival({30, 0, 10});
  engine->Frame();
  // Reports one contact to both cars by hand, the player first, each receiving the other's
  // collider. No real collision is needed, so the cars can stand apart.
  auto bump = [&] {
    sw::Collision toRival(*rival->gameObject().GetComponent<sw::Collider>(), {}, {});
    sw::Collision toPlayer(*player->gameObject().GetComponent<sw::Collider>(), {}, {});
    player->OnContactBegin(toRival);
    rival->OnContactBegin(toPlayer);
  };
  // Unequal stacks give the bump rule a clear loser: the player, with 2 against 5.
  Stack(*player, 2);
  Stack(*rival, 5);
  bump();
  EXPECT_EQ(player->GetBricksCount(), 2) << "opening";
  EXPECT_EQ(rival->GetBricksCount(), 5) << "opening";
  // Six seconds of physics steps later the bump rule holds again: fewer bricks shed.
  rival->move = false;  // held where it is
  Steps(6 * 60 + 1);
  rival->move = true;
  Steps(1);
  // The first bump shed nothing, so this one compares the same 2 and 5.
  bump();
  // The loser sheds its whole stack, not just the difference, and the winner keeps all of its own.
  EXPECT_EQ(player->GetBricksCount(), 0) << "after the opening";
  EXPECT_EQ(rival->GetBricksCount(), 5) << "after the opening";
}

}  // namespace
}  // namespace stackway::test
