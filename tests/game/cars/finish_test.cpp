// The finish run: finish objects spend the stack, the throw's strength, and the coin reward
// with its confetti and the win panel.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "car_fixture.h"
#include "game/cars/finish_script.h"
#include "game/cars/finish_x.h"
#include "game/level/level_manager.h"
#include "game/progress/progress.h"
#include "game/ui/panel_manager.h"
#include "platform/engine/time.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/ui/text.h"

namespace stackway::test {
namespace {

class FinishTest : public CarTest {
 protected:
  // A finish run of `count` hidden finish objects, and a car of `bricks` bricks on it.
  BodyProbe* Run(int count, int bricks) {
    MakeLevel();
    sw::GameObject* go = Prepare("Finish");
    finish = go->AddComponent<FinishScript>();
    for (int i = 0; i < count; ++i) {
      sw::GameObject* object = Prepare("FinishObject", {0, 0, 5.0f * static_cast<float>(i)});
      objects.push_back(object);
      finish->finishObjects.emplace_back(object);
    }
    Create(go);
    BodyProbe* car = MakeBody({0, 0, 200});
    car->player = true;
    Stack(*car, bricks);
    return car;
  }
  int Shown() const {
    int n = 0;
    for (sw::GameObject* o : objects)
      n += o->activeSelf();
    return n;
  }

  FinishScript* finish = nullptr;
  std::vector<sw::GameObject*> objects;
};

TEST_F(FinishTest, ACarWithoutBricksIsThrownAtOnce) {
  BodyProbe* car = Run(10, 0);
  finish->SelectCar(*car);
  EXPECT_TRUE(car->isThrowing);
  EXPECT_FLOAT_EQ(car->throwSpeed, 11);  // Throw(1)
  EXPECT_EQ(Played(false), std::vector<std::string>{"jumpFinish"});
}

TEST_F(FinishTest, EachTriggerSpendsABrickUntilTheStackRunsOut) {
  BodyProbe* car = Run(10, 3);
  finish->SelectCar(*car);
  EXPECT_FALSE(car->isThrowing);
  for (int i = 0; i < 3; ++i)
    finish->NextObject();
  EXPECT_EQ(Shown(), 3);
  EXPECT_EQ(car->GetBricksCount(), 0);
  EXPECT_FALSE(car->isThrowing);
  finish->NextObject();
  EXPECT_EQ(Shown(), 3);
  EXPECT_TRUE(car->isThrowing);
  EXPECT_FLOAT_EQ(car->throwSpeed, 44);  // Throw(4)
  EXPECT_EQ(Played(false),
            (std::vector<std::string>{"finishBrick", "finishBrick", "finishBrick", "jumpFinish"}));
}

TEST_F(FinishTest, MoreBricksThanObjectsThrowAfterTheLastObject) {
  BodyProbe* car = Run(2, 5);
  finish->SelectCar(*car);
  finish->NextObject();
  finish->NextObject();
  EXPECT_FALSE(car->isThrowing);
  finish->NextObject();
  EXPECT_TRUE(car->isThrowing);
  EXPECT_FLOAT_EQ(car->throwSpeed, 33);  // Throw(2 + 1)
  EXPECT_EQ(car->GetBricksCount(), 3);
}

// The flying car still crosses the triggers after its throw (a level has more triggers than
// objects): they neither throw it again nor restart the jump sound.
struct LateTriggerCase {
  int objects, bricks;
  float throwSpeed;
};

class FinishLateTriggerTest : public FinishTest,
                              public ::testing::WithParamInterface<LateTriggerCase> {};

TEST_P(FinishLateTriggerTest, TheTriggersAfterTheThrowLeaveItAlone) {
  const LateTriggerCase& c = GetParam();
  constexpr int kTriggers = 21;
  BodyProbe* car = Run(c.objects, c.bricks);
  finish->SelectCar(*car);
  for (int i = 0; i < kTriggers; ++i)
    finish->NextObject();
  std::vector<std::string> played = Played(false);
  EXPECT_EQ(std::count(played.begin(), played.end(), "jumpFinish"), 1);
  EXPECT_EQ(std::count(played.begin(), played.end(), "finishBrick"), std::min(c.objects, c.bricks));
  EXPECT_TRUE(car->isThrowing);
  EXPECT_FLOAT_EQ(car->throwSpeed, c.throwSpeed);
  EXPECT_EQ(Shown(), std::min(c.objects, c.bricks));
}

INSTANTIATE_TEST_SUITE_P(StackAgainstObjects, FinishLateTriggerTest,
                         ::testing::Values(LateTriggerCase{6, 3, 44}, LateTriggerCase{6, 6, 77},
                                           LateTriggerCase{2, 5, 33}, LateTriggerCase{6, 0, 11}));

TEST_F(FinishTest, AFinishObjectRisesFromFiveBelowAtTheNextTweenUpdate) {
  BodyProbe* car = Run(2, 2);
  finish->SelectCar(*car);
  finish->NextObject();
  EXPECT_TRUE(objects[0]->activeSelf());
  EXPECT_FLOAT_EQ(objects[0]->transform().localPosition().y, -5);
  engine->Frame();
  EXPECT_FLOAT_EQ(objects[0]->transform().localPosition().y, 0);
  EXPECT_FALSE(objects[1]->activeSelf());
}

struct RewardCase {
  int balance, coinValue, multiplier, stored;
};

TEST_F(FinishTest, TheRewardIsABaseOfCoinValueOverTwentyTimesTheMultiplier) {
  constexpr int kMost = std::numeric_limits<int>::max();
  const RewardCase cases[] = {
      {1000, 100, 5, 1025},
      {1000, 30, 5, 1005},
      {1000, 19, 5, 1000},
      {1000, 19, 20, 1000},
      {1000, 100, 0, 1000},
      {1000, 40, 20, 1040},
      // A balance near the top is held there instead of wrapping round to a debt.
      {kMost - 2, 100, 5, kMost},
      {kMost - 25, 100, 5, kMost},
      {kMost, 1000000, 20, kMost},
  };
  MakeLevel();
  Progress::OpenedGame();
  for (const RewardCase& c : cases) {
    Progress::SetCoinCount(c.balance);
    level->CoinValue = c.coinValue;
    level->PlayCurrencyEffect(nullptr, 0, c.multiplier);
    EXPECT_EQ(Progress::CoinCount(), c.stored)
        << c.balance << " + " << c.coinValue << " x" << c.multiplier;
  }
}

TEST_F(FinishTest, TheCoinsAreStoredAtOnceThenConfettiBurstsAndTheWinPanelOpens) {
  MakeLevel();
  sw::GameObject* won = Prepare("LevelComplete");
  sw::GameObject* panels = Prepare("Panels");
  panels->AddComponent<PanelManager>()->levelCompletePanel = won;
  Create(panels);
  sw::GameObject* coins = Prepare("Coins");
  level->coinObject = coins;
  level->coinText = sw::GameObject::Create("CoinText")->AddComponent<sw::Text>();
  Progress::OpenedGame();
  Progress::SetCoinCount(1000);
  level->CoinValue = 100;
  sw::GameObject* confetti = sw::Instantiate(*level->confettiObject, {-3, 1, 50}, {});
  level->PlayCurrencyEffect(confetti, 57, 5);
  // Leaving the level during the count-up keeps the coins.
  EXPECT_EQ(Progress::CoinCount(), 1025);
  EXPECT_TRUE(coins->activeSelf());
  EXPECT_EQ(Played(false), std::vector<std::string>{"collectCoin"});
  auto* particles = confetti->GetComponent<sw::ParticleSystem>();
  // The display counts up from the old balance over a second (eased out: half-way through,
  // three quarters of the reward show).
  std::vector<int> shown;
  for (int i = 0; i < 25; ++i) {
    engine->Frame();
    shown.push_back(std::stoi(level->coinText->text()));
  }
  EXPECT_LE(shown.front(), 1002);
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_NEAR(shown.back(), 1019, 1);
  CarTest::Run(0.4f);
  EXPECT_FALSE(particles->isPlaying());
  CarTest::Run(0.2f);
  EXPECT_EQ(level->coinText->text(), "1025");
  // The count-up is done: the burst goes off at the landing z, on both of its systems.
  EXPECT_TRUE(Near(confetti->transform().position(), {-3, 1, 57}));
  EXPECT_TRUE(particles->isPlaying());
  for (sw::ParticleSystem* p : confetti->GetComponentsInChildren<sw::ParticleSystem>())
    EXPECT_TRUE(p->isPlaying());
  CarTest::Run(0.8f);
  std::vector<sw::GameObject*> extra;
  engine->ForEachObject([&](sw::GameObject& o) {
    if (o.name() == "Confetti" && &o != confetti) extra.push_back(&o);
  });
  ASSERT_EQ(extra.size(), 2u);
  for (sw::GameObject* o : extra)
    EXPECT_TRUE(Near(o->transform().position(), {-3, 1, 57}))
        << "where the first burst went off, not down under a raised finish field";
  EXPECT_FALSE(won->activeSelf());
  CarTest::Run(0.2f);
  EXPECT_TRUE(won->activeSelf());
  EXPECT_EQ(sw::Time::timeScale(), 0);
}

// A multiplier wall under the finish with signs of different rest scales: one before the camera,
// one behind it, one far off to its side. Each waits hidden until the run begins and punches in
// once the camera sees it.
TEST_F(FinishTest, EachMultiplierSignPunchesInAsItComesIntoView) {
  MakeLevel();
  sw::GameObject* eye = sw::GameObject::Create("Camera");
  eye->tag("MainCamera");
  eye->AddComponent<sw::Camera>();
  sw::GameObject* go = Prepare("Finish");
  finish = go->AddComponent<FinishScript>();
  sw::GameObject* wall = Prepare("2x");
  wall->AddComponent<FinishX>();
  wall->transform().SetParent(&go->transform());
  sw::GameObject* face = sw::GameObject::Create("Face");
  face->transform().SetParent(&wall->transform());
  struct Sign {
    sw::Vector3 at, rest;
  } cases[] = {{{0, 0, 20}, {1, 1, 1}}, {{0, 0, -20}, {2, 2, 2}}, {{60, 0, 20}, {1.5f, 1, 0.5f}}};
  std::vector<sw::Transform*> signs;
  for (const Sign& c : cases) {
    sw::GameObject* sign = sw::GameObject::Create("Sign");
    sign->transform().SetParent(&face->transform());
    sign->transform().localPosition(c.at);
    sign->transform().localScale(c.rest);
    signs.push_back(&sign->transform());
  }
  Create(wall);
  Create(go);
  for (sw::Transform* sign : signs)
    EXPECT_FALSE(sign->gameObject().activeInHierarchy()) << "no numbers before the run";

  BodyProbe* car = MakeBody({0, 0, 200});
  car->player = true;
  Stack(*car, 3);
  finish->SelectCar(*car);
  Steps(1);
  ASSERT_TRUE(signs[0]->gameObject().activeInHierarchy()) << "the sign in view shows at once";
  EXPECT_LT(signs[0]->localScale().x, 0.5f * cases[0].rest.x) << "it starts small";
  EXPECT_FALSE(signs[1]->gameObject().activeInHierarchy()) << "behind the camera";
  EXPECT_FALSE(signs[2]->gameObject().activeInHierarchy()) << "off to the side";
  // Grows past its size, then settles at it.
  auto punch = [&](size_t k) {
    float largest = 0;
    for (int frame = 0; frame < 60; ++frame) {
      largest = std::max(largest, signs[k]->localScale().x / cases[k].rest.x);
      Steps(1);
    }
    EXPECT_GT(largest, 1.02f) << "sign " << k << " overshoots before it settles";
    EXPECT_TRUE(Near(signs[k]->localScale(), cases[k].rest)) << "sign " << k;
  };
  punch(0);
  EXPECT_FALSE(signs[1]->gameObject().activeInHierarchy()) << "still out of view";

  eye->transform().eulerAngles({0, 180, 0});  // the camera turns round to the second
  Steps(1);
  ASSERT_TRUE(signs[1]->gameObject().activeInHierarchy());
  EXPECT_LT(signs[1]->localScale().x, 0.5f * cases[1].rest.x);
  punch(1);
  EXPECT_FALSE(signs[2]->gameObject().activeInHierarchy());
  EXPECT_TRUE(Near(signs[0]->localScale(), cases[0].rest)) << "a sign punches in once";

  // A second start changes nothing: the signs shown stay put, the unseen one stays hidden.
  finish->SelectCar(*car);
  Steps(1);
  EXPECT_TRUE(Near(signs[0]->localScale(), cases[0].rest));
  EXPECT_FALSE(signs[2]->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace stackway::test
