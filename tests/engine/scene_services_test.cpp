/*
 * Checks how long objects kept per scene live: they are made when first asked for, shared until
 * the scene changes, and destroyed last made first. The service types write to a log from their
 * destructors and a component writes from its destroy hook, so the order of a teardown can be read
 * from that log.
 */
#include "platform/engine/scene_services.h"

#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/engine/game_object.h"
#include "support/expected_assertions.h"

namespace sw::test {
namespace {

using ::testing::ElementsAre;

// Global because destructors write to it while the engine is being destroyed, so it must outlive
// the engine. SetUp clears it, since services still alive at the end of one test log their end
// after that test's checks.
std::vector<std::string> gLog;

struct Tally {
  int value = 0;
  ~Tally() { gLog.push_back("tally gone at " + std::to_string(value)); }
};

struct Names {
  std::vector<std::string> list;
  ~Names() { gLog.push_back("names gone"); }
};

// Reads the scene's tally as its scene goes.
struct TallyReader final : Component {
  // Asking again during teardown must find the tally already in use. Seeing 5 and not 0 proves
  // that it was neither dropped early nor made anew.
  void OnDestroyed() override {
    gLog.push_back("reader sees " + std::to_string(SceneService<Tally>().value));
  }
};

class SceneServicesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gLog.clear();
  }
};

TEST_F(SceneServicesTest, OneOfEachTypePerSceneMadeOnFirstAsk) {
  Tally& tally = SceneService<Tally>();
  EXPECT_EQ(&SceneService<Tally>(), &tally);
  EXPECT_EQ(&engine->sceneServices().Get<Tally>(), &tally);
  tally.value = 3;
  SceneService<Names>().list.push_back("x");
  EXPECT_EQ(SceneService<Tally>().value, 3);
  EXPECT_THAT(SceneService<Names>().list, ElementsAre("x"));
}

TEST_F(SceneServicesTest, ASceneLoadDropsThemAfterTheOldScenesHooksAndTheNextStartsFresh) {
  GameObject::Create("Reader")->AddComponent<TallyReader>();
  // Names is asked for before Tally, which fixes the expected order: the tally goes first.
  SceneService<Names>().list.push_back("made second");
  SceneService<Tally>().value = 5;
  ASSERT_TRUE(Succeeded(engine->LoadSceneNow("first")));
  // The last made goes first.
  EXPECT_THAT(gLog, ElementsAre("reader sees 5", "tally gone at 5", "names gone"));
  EXPECT_EQ(SceneService<Tally>().value, 0);
  EXPECT_TRUE(SceneService<Names>().list.empty());
}

TEST_F(SceneServicesTest, TheEngineTakesThemWithIt) {
  SceneService<Tally>().value = 2;
  // Destroys the engine inside the test so that the log can be checked while the test still runs.
  engine.reset();
  EXPECT_THAT(gLog, ElementsAre("tally gone at 2"));
}

}  // namespace
}  // namespace sw::test
