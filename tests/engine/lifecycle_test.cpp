/*
 * Pins down when components receive their hooks and when objects come and go. Tests change objects
 * between frames, advance the engine by frames of 0.02 s and read the shared journal, where each
 * Probe writes its label and the hook's name. Creation and enabling are heard at once, start waits
 * for a frame, and destruction waits for a frame's end. The journal is cleared just before the
 * part under test, because the set-up steps write to it too.
 */
#include <functional>

#include "engine_fixture.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"

namespace sw::test {
namespace {

using ::testing::ElementsAre;

TEST_F(EngineTest, HooksRunInTheDocumentedOrder) {
  GameObject* go = GameObject::Create("P");
  auto* p = go->AddComponent<Probe>();
  p->label = "p";  // set after creation: the creation hooks already ran with an empty label
  Journal().clear();
  engine->Frame();  // one frame of 0.02 s holds exactly one physics step
  EXPECT_THAT(Journal(), ElementsAre("p:start", "p:physics", "p:frame"));

  Journal().clear();
  // The doomed object still gets its physics and frame hooks in the coming frame; disable and
  // destroyed follow after them.
  Destroy(go);
  EXPECT_TRUE(Journal().empty()) << "destruction waits for the end of the frame";
  engine->Frame();
  EXPECT_THAT(Journal(), ElementsAre("p:physics", "p:frame", "p:disable", "p:destroyed"));
}

TEST_F(EngineTest, CreationHooksRunAtOnceAndStartWaitsForTheFrame) {
  GameObject* go = GameObject::Create("P");
  go->AddComponent<Probe>();
  // Nothing stands before the colon because the hooks ran inside AddComponent, before a label
  // could be set.
  EXPECT_THAT(Journal(), ElementsAre(":create", ":enable"));
}

TEST_F(EngineTest, ReferencesEmptyWhenDestructionTakesEffect) {
  GameObject* go = GameObject::Create("P");
  Ref<Probe> probe = go->AddComponent<Probe>();
  Ref<GameObject> object = go;
  // The reference is to the child's Transform, so it shows whether the parts of a child go along
  // with the parent.
  Ref<Transform> child = &GameObject::Create("C")->transform();
  child->SetParent(&go->transform());
  Destroy(go);
  EXPECT_TRUE(object) << "still alive until the end of the frame";
  engine->Frame();
  EXPECT_FALSE(object);
  EXPECT_FALSE(probe);
  EXPECT_FALSE(child) << "children go with their parent";
  EXPECT_EQ(probe.get(), nullptr);
}

TEST_F(EngineTest, DestroyingOneComponentKeepsTheObject) {
  GameObject* go = GameObject::Create("P");
  Ref<Probe> probe = go->AddComponent<Probe>();
  Destroy(probe.get());
  engine->Frame();
  EXPECT_FALSE(probe);
  EXPECT_TRUE(Ref<GameObject>(go));
  EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
}

TEST_F(EngineTest, DelayedDestroyCountsGameTime) {
  GameObject* go = GameObject::Create("P");
  Ref<GameObject> ref = go;
  // 0.1 s is five frames of 0.02 s. The checks stay clear of that edge: after four frames (0.08 s)
  // the object lives, after six (0.12 s) it is gone. The 20 frames at scale 0 add nothing.
  Destroy(go, 0.1f);
  Time::timeScale(0);
  engine->RunFrames(20);
  EXPECT_TRUE(ref) << "game time stands still at scale 0";
  Time::timeScale(1);
  engine->RunFrames(4);
  EXPECT_TRUE(ref);
  engine->RunFrames(2);
  EXPECT_FALSE(ref);
}

TEST_F(EngineTest, DeactivatedObjectsGetNoCallsAndResumeWhenActivated) {
  GameObject* go = GameObject::Create("P");
  go->AddComponent<Probe>()->label = "p";
  engine->Frame();
  go->SetActive(false);
  // Cleared after the deactivation, which itself logs a disable.
  Journal().clear();
  engine->Frame();
  EXPECT_TRUE(Journal().empty());
  go->SetActive(true);
  // Activating calls the enable hook at once, and creation is not repeated.
  EXPECT_THAT(Journal(), ElementsAre("p:enable"));
  engine->Frame();
  EXPECT_TRUE(Logged("p:frame"));
}

TEST_F(EngineTest, InactiveParentHoldsBackCreationOfChildren) {
  GameObject* parent = GameObject::Create("Parent");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("Child");
  // The child must be under the inactive parent before the Probe is added; on an active object the
  // creation hook would run inside AddComponent.
  child->transform().SetParent(&parent->transform());
  auto* p = child->AddComponent<Probe>();
  EXPECT_FALSE(p->created());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  parent->SetActive(true);
  EXPECT_TRUE(p->created());
}

TEST_F(EngineTest, DisabledComponentSkipsHooksButKeepsItsObject) {
  GameObject* go = GameObject::Create("P");
  auto* p = go->AddComponent<Probe>();
  p->label = "p";
  // Disabled before its first frame, the Probe has been created but not started, so its start is
  // still owed when it is enabled again.
  p->enabled(false);
  Journal().clear();
  engine->RunFrames(2);
  EXPECT_TRUE(Journal().empty());
  p->enabled(true);
  engine->Frame();
  EXPECT_THAT(Journal(), ElementsAre("p:enable", "p:start", "p:physics", "p:frame"));
}

TEST_F(EngineTest, AWaitingStartRunsInTheFrameItsComponentBecomesReady) {
  GameObject* shelf = GameObject::Create("Shelf");
  shelf->SetActive(false);
  struct Case {
    const char* name;
    std::function<void(Probe&)> hold, release;
  };
  // Each case holds the Probe back in its own way and then undoes exactly that; the lambda using
  // shelf captures it by reference, which is fine while the cases stay in this function.
  const Case cases[] = {
      {"disabled", [](Probe& p) { p.enabled(false); }, [](Probe& p) { p.enabled(true); }},
      {"its object inactive", [](Probe& p) { p.gameObject().SetActive(false); },
       [](Probe& p) { p.gameObject().SetActive(true); }},
      {"under an inactive parent", [&](Probe& p) { p.transform().SetParent(&shelf->transform()); },
       [](Probe& p) { p.transform().SetParent(nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* go = GameObject::Create(c.name);
    auto* p = go->AddComponent<Probe>();
    c.hold(*p);
    p->label = "p";
    engine->RunFrames(3);
    EXPECT_FALSE(p->started());
    Journal().clear();
    c.release(*p);
    engine->Frame();
    // Without three entries, end() - 3 below would point before the beginning of the journal.
    ASSERT_GE(Journal().size(), 3u);
    // Only the last three entries count, since releasing the Probe may log an enable first.
    EXPECT_THAT(std::vector<std::string>(Journal().end() - 3, Journal().end()),
                ElementsAre("p:start", "p:physics", "p:frame"));
    // The object of this case has to be gone before the next one, or its hooks would mix with
    // those of the next Probe under the same label.
    Destroy(go);
    engine->Frame();
  }
}

TEST_F(EngineTest, PhysicsStepsFollowScaledTime) {
  GameObject* go = GameObject::Create("P");
  go->AddComponent<Probe>()->label = "p";
  auto physicsSteps = [] { return std::count(Journal().begin(), Journal().end(), "p:physics"); };
  engine->RunFrames(10);
  EXPECT_EQ(physicsSteps(), 10);
  Journal().clear();
  // At half speed a frame brings 0.01 s of game time, so ten frames fill five steps of 0.02 s.
  Time::timeScale(0.5f);
  engine->RunFrames(10);
  EXPECT_EQ(physicsSteps(), 5);
  Journal().clear();
  Time::timeScale(0);
  engine->RunFrames(10);
  EXPECT_EQ(physicsSteps(), 0);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "p:frame"), 10)
      << "frames still run at scale 0";
}

TEST_F(EngineTest, FindByTagSeesOnlyActiveObjects) {
  GameObject* a = GameObject::Create("A");
  a->tag("Stone");
  GameObject* b = GameObject::Create("B");
  b->tag("Stone");
  b->SetActive(false);
  EXPECT_EQ(GameObject::FindWithTag("Stone"), a);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Stone").size(), 1u);
  EXPECT_EQ(GameObject::FindWithTag("None"), nullptr);
}

TEST_F(EngineTest, ComponentsAreFoundOnChildrenDepthFirst) {
  GameObject* root = GameObject::Create("Root");
  GameObject* c0 = GameObject::Create("C0");
  GameObject* c1 = GameObject::Create("C1");
  c0->transform().SetParent(&root->transform());
  c1->transform().SetParent(&root->transform());
  auto* p1 = c1->AddComponent<Probe>();
  EXPECT_EQ(root->GetComponent<Probe>(), nullptr);
  // The search passes over the root and C0, which have no Probe, and finds the one on C1.
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), p1);
  c1->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
  // The argument true lets the search look at inactive objects as well.
  EXPECT_EQ(root->GetComponentInChildren<Probe>(true), p1);
  EXPECT_EQ(root->transform().GetChild(1), &c1->transform());
  // An index past the last child gives null: the root has children 0 and 1 only.
  EXPECT_EQ(root->transform().GetChild(2), nullptr);
}

}  // namespace
}  // namespace sw::test
