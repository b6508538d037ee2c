/*
 * Checks what happens when a level starts: platforms are stacked by height, walls and the finish
 * are raised, the player's car is placed, and sky, names, coins and hint are set. A test first
 * builds platforms and, where it needs one, a tagged finish, then switches on a level manager that
 * lists those platforms. The start work happens during that switch, so results are read straight
 * afterwards without running a frame. Heights all derive from the landing point of a platform's
 * first bridge.
 */
#include "game/level/level_manager.h"

#include <gmock/gmock.h>

#include "game/level/bridge.h"
#include "game/level/level_context.h"
#include "game/level/platform.h"
#include "game/progress/progress.h"
#include "level_fixture.h"
#include "platform/engine/engine.h"
#include "platform/engine/reflection.h"
#include "platform/render/render_settings.h"
#include "platform/ui/text.h"
#include "recording_level_cars.h"
#include "support/expected_assertions.h"

namespace stackway::test {
namespace {

using sw::Vector3;
using testing::ElementsAre;

class LevelManagerTest : public LevelTest {
 protected:
  // A platform at `at` whose first bridge (child 0) lands `rise` above it, then four plain parts
  // (children 1 to 4), then `extra` children by name.
  Platform* MakePlatform(const std::string& name, Vector3 at, float rise,
                         const std::vector<std::string>& extra = {}) {
    sw::GameObject* go = Prepare(name, at);
    auto* p = go->AddComponent<Platform>();
    // With zero bricks per car the platform adds no cells of its own, so the child numbers used by
    // the wall test stay as built here.
    p->brickCountPerCar = 0;
    sw::GameObject* bridge = Child(*go, "Bridge");
    sw::GameObject* way = Child(*Child(*bridge, "Holder"), "Way");
    Bridge* b = way->AddComponent<Bridge>();
    sw::GameObject* landing = Child(*way, "Landing");
    // Every object between the platform and the landing keeps a zero local offset, so the
    // landing's world height is the platform's height plus the rise.
    landing->transform().localPosition({0, rise, 30});
    b->finishPos = &landing->transform();
    p->bridges.emplace_back(bridge);
    for (int i = 1; i <= 4; ++i)
      Child(*go, "Part");
    // The extras start 20 below the platform, so a lifted one is easy to tell from one left alone.
    for (const std::string& n : extra)
      Child(*go, n)->transform().localPosition({0, -20, 0});
    Create(go);
    return p;
  }
  static sw::GameObject* Child(sw::GameObject& parent, const std::string& name) {
    sw::GameObject* c = sw::GameObject::Create(name);
    c->transform().SetParent(&parent.transform(), false);
    return c;
  }
  static sw::GameObject* FinishPlatform(Vector3 at) {
    sw::GameObject* f = sw::GameObject::Create("Finish");
    f->tag("FinishPlatform");
    f->transform().position(at);
    return f;
  }
  // The platform list has to be filled before the object is switched on, because the level manager
  // reads it while starting.
  LevelManager* StartLevel(std::vector<Platform*> platforms) {
    sw::GameObject* go = Prepare("LevelManager");
    auto* level = go->AddComponent<LevelManager>();
    for (Platform* p : platforms)
      level->platforms.emplace_back(p);
    Create(go);
    return level;
  }
  // A component already marked for destruction counts as gone, so a removal can be checked before
  // the frame that completes it.
  static bool HasComponentNamed(const sw::GameObject& go, const std::string& type) {
    for (const auto& c : go.components()) {
      const sw::TypeDesc* d = sw::TypeRegistry::Of(*c);
      if (d && d->name == type && !c->destroyPending()) return true;
    }
    return false;
  }
};

// The starting heights of later platforms are deliberately unrelated to the result, as only x and
// z should survive. Platform 1 goes to 0 + 3 = 3, platform 2 to 3 + 2 = 5, and the finish to 5 + 1
// + 8 = 14.
TEST_F(LevelManagerTest, PlatformsFollowTheirBridgesOneAfterAnother) {
  Platform* p0 = MakePlatform("P0", {1, 0, 0}, 3);
  Platform* p1 = MakePlatform("P1", {2, -50, 100}, 2);
  Platform* p2 = MakePlatform("P2", {3, 7, 200}, 1);
  sw::GameObject* finish = FinishPlatform({4, -1, 300});
  StartLevel({p0, p1, p2});
  EXPECT_EQ(p0->transform().position(), Vector3(1, 0, 0));
  EXPECT_EQ(p1->transform().position(), Vector3(2, 3, 100));
  EXPECT_EQ(p2->transform().position(), Vector3(3, 5, 200)) << "read after platform 1 moved";
  EXPECT_EQ(finish->transform().position(), Vector3(4, 14, 300));
  EXPECT_FALSE(sw::Debug::CapturedContains("LevelManager")) << "sound data reports nothing";
}

// With nothing to stack, the one platform keeps its height and also serves as the last: 2 + 4 + 8
// = 14 for the finish.
TEST_F(LevelManagerTest, SinglePlatformStillRaisesTheFinish) {
  Platform* p0 = MakePlatform("P0", {0, 2, 0}, 4);
  sw::GameObject* finish = FinishPlatform({0, 0, 90});
  StartLevel({p0});
  EXPECT_EQ(p0->transform().position(), Vector3(0, 2, 0));
  EXPECT_EQ(finish->transform().position(), Vector3(0, 14, 90));
}

// Counting walls from the end, two are lifted, two are left and the next two are lifted. The rock
// between Wall2 and Wall1 must not use up a place in that count, or Wall1 would fall into the next
// pair.
TEST_F(LevelManagerTest, WallsFromTheLastChildBackAreLiftedInPairs) {
  Platform* p = MakePlatform("P0", {0, 1, 0}, 2,
                             {"Wall1", "Rock", "Wall2", "Wall3", "Wall4", "Wall5", "Wall6"});
  // A wall among the platform's own parts (child 4) is never looked at.
  p->transform().GetChild(4)->gameObject().name("Wall0");
  FinishPlatform({0, 0, 90});
  StartLevel({p});
  auto y = [&](const std::string& name) {
    for (sw::Transform* c : p->transform().children())
      if (c->gameObject().name() == name) return c->position().y;
    ADD_FAILURE() << name;
    return 0.f;
  };
  // A lifted wall ends 5 above the landing, at world height 8; one left alone stays at -19.
  const float lifted = 1 + 2 + 5, kept = 1 - 20;
  EXPECT_EQ(y("Wall6"), lifted);
  EXPECT_EQ(y("Wall5"), lifted);
  EXPECT_EQ(y("Wall4"), kept);
  EXPECT_EQ(y("Wall3"), kept);
  EXPECT_EQ(y("Wall2"), lifted);
  EXPECT_EQ(y("Rock"), kept) << "not a wall: neither moved nor counted";
  EXPECT_EQ(y("Wall1"), lifted);
  EXPECT_EQ(y("Wall0"), 1) << "child 4 stays";
}

TEST_F(LevelManagerTest, PlacesThePlayersCarWithoutTheRivalBehaviour) {
  // The recorder has to be installed before the level starts in order to hear the call. Holding a
  // reference to its counter lets the check below see the new value.
  const int& resets = engine->Install<RecordingLevelCars>().levelStarts;
  Platform* p0 = MakePlatform("P0", {3, 1, 4}, 2);
  FinishPlatform({0, 0, 90});
  LevelManager* level = StartLevel({p0});
  EXPECT_EQ(sw::SceneService<LevelContext>().level.get(), level);
  EXPECT_EQ(resets, 1);
  sw::GameObject* car = sw::GameObject::Find("TestCar");
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->transform().parent(), nullptr);
  // The car stands 5 above the first platform's own position, so the bridge's rise of 2 plays no
  // part.
  EXPECT_TRUE(Near(car->transform().position(), {3, 6, 4}));
  EXPECT_TRUE(Near(car->transform().eulerAngles(), {0, 90, 0})) << "the template's rotation";
  EXPECT_FALSE(HasComponentNamed(*car, "Enemy"));
  EXPECT_TRUE(HasComponentNamed(*car, "CarPart"));
  engine->Frame();
  EXPECT_FALSE(HasComponentNamed(*car, "Enemy"));
}

TEST_F(LevelManagerTest, SetsTheSkyCopiesTheRivalNamesAndShowsTheStoredCoins) {
  // Until the game has been opened once, the coin count reads as the opening bonus whatever is
  // stored, so this call must come before the 1234 can show.
  Progress::OpenedGame();
  Progress::SetCoinCount(1234);
  Platform* p0 = MakePlatform("P0", {}, 2);
  FinishPlatform({0, 0, 90});
  sw::GameObject* go = Prepare("LevelManager");
  auto* level = go->AddComponent<LevelManager>();
  level->platforms.emplace_back(p0);
  level->coinText = sw::GameObject::Create("Coins")->AddComponent<sw::Text>();
  Create(go);
  ASSERT_NE(sw::RenderSettings::skybox(), nullptr);
  EXPECT_EQ(sw::RenderSettings::skybox()->name(), "Blue");
  EXPECT_THAT(sw::SceneService<LevelContext>().carNames, ElementsAre("Ada", "Bo", "Cy"));
  EXPECT_EQ(level->coinText->text(), "1234");
}

TEST_F(LevelManagerTest, SwipeHintShowsOnlyInTheFirstLevel) {
  for (const char* scene : {"0", "1"}) {
    ASSERT_TRUE(Succeeded(engine->LoadSceneNow(scene)));
    Platform* p0 = MakePlatform("P0", {}, 2);
    FinishPlatform({0, 0, 90});
    // The hint begins active, so finding it off in scene "1" proves that the level start hid it.
    sw::GameObject* hint = sw::GameObject::Create("Swipe");
    sw::GameObject* go = Prepare("LevelManager");
    auto* level = go->AddComponent<LevelManager>();
    level->platforms.emplace_back(p0);
    level->swipeScreen = hint;
    Create(go);
    EXPECT_EQ(hint->activeSelf(), std::string(scene) == "0") << scene;
  }
}

TEST_F(LevelManagerTest, BrokenLevelDataIsReportedAndTheStartCarriesOn) {
  StartLevel({});
  EXPECT_TRUE(sw::Debug::CapturedContains("the platforms list is empty"));
  EXPECT_TRUE(sw::Debug::CapturedContains("no object is tagged \"FinishPlatform\""));
  EXPECT_EQ(sw::GameObject::Find("TestCar"), nullptr) << "no platform to put a car on";

  // Drops the messages of the first half, so the checks below can match only what the second start
  // reports.
  sw::Debug::ClearCapture();
  Platform* bare = MakePlatform("Bare", {0, -9, 0}, 2);
  // Emptied after the platform is built but before the level starts, which leaves the level
  // manager with no landing to measure from.
  bare->bridges.clear();
  Platform* next = MakePlatform("Next", {0, -4, 50}, 2);
  sw::GameObject* finish = FinishPlatform({0, 0, 90});
  StartLevel({bare, next});
  EXPECT_TRUE(sw::Debug::CapturedContains("platform 'Bare' (0) has no first bridge"));
  EXPECT_EQ(next->transform().position().y, -4) << "nothing to stack it on";
  EXPECT_EQ(finish->transform().position().y, -4 + 2 + 8) << "the last platform is sound";
}

}  // namespace
}  // namespace stackway::test
