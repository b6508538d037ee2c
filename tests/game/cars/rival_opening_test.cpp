// The opening seconds of the shipped levels, played by the bot: no rival bump takes the player's
// stack while a new player learns the stick, and the rivals start apart from the player's car.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/bot/autoplay.h"
#include "game/cars/car.h"
#include "game/cars/cars_context.h"
#include "game/cars/enemy.h"
#include "game/level/level_context.h"
#include "game/level/level_manager.h"
#include "game/runtime/game_runtime.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/math/vector2.h"
#include "support/expected_assertions.h"
#include "support/temp_folder.h"

namespace stackway {
namespace {

// Game seconds on sw::Time, which the test advances itself by calling Frame, so the length of the
// opening does not depend on how fast the machine runs.
constexpr double kOpeningSeconds = 6;
constexpr float kStartApart = 8;
// A car's middle is at most this far from a car or a stone it touches.
constexpr float kBumpReach = 4;

struct Opening {
  std::string scene;
  uint64_t seed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Opening; without it a failure would show the parameter as raw bytes.
void PrintTo(const Opening& o, std::ostream* os) {
  *os << "scene " << o.scene << " seed " << o.seed;
}

class RivalOpeningTest : public ::testing::TestWithParam<Opening> {
 protected:
  void SetUp() override { sw::Debug::SetEcho(false); }
  void TearDown() override { sw::Debug::SetEcho(true); }
  // The fixture is built anew for each case and outlives the GameRuntime local to the test body,
  // so the folder is still there while the game shuts down.
  sw::testing::TempFolder data_{"stackway-opening"};
};

// Height is left out: (0, 5, 0) and (3, 0, 4) are 5 apart.
float FlatDistance(sw::Vector3 a, sw::Vector3 b) {
  return sw::Vector2(a.x - b.x, a.z - b.z).magnitude();
}

TEST_P(RivalOpeningTest, NoRivalTakesThePlayersStackInTheOpeningSeconds) {
  RuntimeOptions options;
  options.dataDir = data_.path().string();
  options.seed = GetParam().seed;
  GameRuntime game(options);
  sw::Engine& engine = game.engine();
  engine.Install<Autoplay>(1, [](const std::string&) {});
  ASSERT_TRUE(Succeeded(engine.LoadSceneNow(GetParam().scene)));
  engine.Frame();
  const Car* player = sw::SceneService<CarsContext>().player.get();
  LevelManager* level = sw::SceneService<LevelContext>().level.get();
  ASSERT_NE(player, nullptr);
  ASSERT_NE(level, nullptr);
  // With no rivals, the distance check and the loss check below would both pass without testing
  // anything.
  ASSERT_FALSE(level->enemies.empty());
  for (const auto& rival : level->enemies)
    EXPECT_GE(FlatDistance(rival->transform().position(), player->transform().position()),
              kStartApart);

  std::vector<std::string> losses;
  // The baseline is read after the first frame, so a change of the stack during that frame is not
  // counted.
  int carried = player->GetBricksCount();
  while (sw::Time::time() < kOpeningSeconds) {
    engine.Frame();
    int now = player->GetBricksCount();
    // Laying a bridge also takes bricks off the stack, so a drop while the player is on one is no
    // sign of a bump.
    if (now < carried && !player->InBridge()) {
      // A rival in reach when the stack went bumped it, unless a stone in reach did.
      sw::Vector3 at = player->transform().position();
      // Both start out of reach, so a level without stones can still report a bump. A rival at 3
      // with the nearest stone at 5 is a loss; with a stone at 3.5 the drop is put down to the
      // stone.
      float nearest = 1e9f, stone = 1e9f;
      for (const auto& rival : level->enemies)
        nearest = std::min(nearest, FlatDistance(rival->transform().position(), at));
      for (const sw::GameObject* s : sw::GameObject::FindGameObjectsWithTag("Stone"))
        stone = std::min(stone, FlatDistance(s->transform().position(), at));
      if (nearest < kBumpReach && stone >= kBumpReach)
        losses.push_back("at " + std::to_string(sw::Time::time()) +
                         " s: " + std::to_string(carried) + " -> " + std::to_string(now) +
                         " bricks, a rival " + std::to_string(nearest) + " units off");
    }
    // Updated on gains too, so each comparison is between neighbouring frames: counts of 5, 7, 6
    // report 7 -> 6 although the stack never fell below its start.
    carried = now;
  }
  // Reported after the run, so one failing case lists every loss of its opening.
  for (const std::string& loss : losses)
    ADD_FAILURE() << "scene " << GetParam().scene << " seed " << GetParam().seed << ": " << loss;
}

std::vector<Opening> Openings() {
  std::vector<Opening> all;
  // Five scenes with four seeds each make 20 cases.
  for (const char* scene : {"0", "1", "2", "18", "23"})
    for (uint64_t seed = 1; seed <= 4; ++seed)
      all.push_back({scene, seed});
  return all;
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, RivalOpeningTest, ::testing::ValuesIn(Openings()),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores here, and
                           // names must be unique: scene 18 with seed 3 becomes scene18_seed3.
                           return "scene" + info.param.scene + "_seed" +
                                  std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace stackway
