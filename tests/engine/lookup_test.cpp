// Type look-ups through the component kinds, the per-hook lists and the kept activity flags.
#include "engine_fixture.h"
#include "platform/engine/game_object.h"

namespace sw::test {
namespace {

using ::testing::ElementsAre;

// A class without hooks of its own, one that declares its frame hook privately, and one that
// gets its physics hook from a base that is itself hookless.
class Quiet : public Behaviour {};
// The override is private, yet the engine must still notice it and call it through the base class.
class SecretFrame final : public Quiet {
 public:
  std::string label;

 private:
  void OnFrame() override { Journal().push_back(label + ":frame"); }
};
class LoudQuiet final : public Quiet {
 public:
  std::string label;
  void OnPhysicsStep() override { Journal().push_back(label + ":physics"); }
};

// The flags follow what a class overrides itself or inherits: Quiet overrides nothing, while
// SecretFrame and LoudQuiet each add one hook to it.
TEST_F(EngineTest, KindsTellWhichHooksAClassOverrides) {
  struct Case {
    const char* name;
    const ComponentKind& kind;
    bool frame, physics;
  };
  const Case cases[] = {
      {"Transform", ComponentKind::Of<Transform>(), false, false},
      {"Quiet", ComponentKind::Of<Quiet>(), false, false},
      {"SecretFrame", ComponentKind::Of<SecretFrame>(), true, false},
      {"LoudQuiet", ComponentKind::Of<LoudQuiet>(), false, true},
      {"Probe", ComponentKind::Of<Probe>(), true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.kind.hasFrame, c.frame) << c.name;
    EXPECT_EQ(c.kind.hasPhysicsStep, c.physics) << c.name;
  }
  // A derived class has a tag of its own, so it cannot be mistaken for its base.
  EXPECT_NE(ComponentKind::Of<Quiet>().tag, ComponentKind::Of<SecretFrame>().tag);
  // Compares addresses: the registry must point to the very same kind object that the type look-up
  // gives.
  EXPECT_EQ(&ComponentKind::Of<Probe>(), TypeRegistry::Find("Probe")->kind)
      << "loaded and added components share their kind";
}

TEST_F(EngineTest, HookListsCallEveryOverriderInCreationOrder) {
  GameObject* go = GameObject::Create("A");
  go->AddComponent<SecretFrame>()->label = "secret";
  go->AddComponent<Quiet>();
  GameObject* b = GameObject::Create("B");
  b->AddComponent<LoudQuiet>()->label = "loud";
  auto* gone = b->AddComponent<SecretFrame>();
  gone->label = "gone";
  b->AddComponent<SecretFrame>()->label = "last";
  engine->Frame();
  // All physics hooks come before the frame hooks, so loud is first although secret was added
  // earlier. Within the frame hooks the order is that of creation, across both objects.
  EXPECT_THAT(Journal(), ElementsAre("loud:physics", "secret:frame", "gone:frame", "last:frame"));

  Journal().clear();
  Destroy(gone);
  engine->Frame();  // destruction takes effect at the end of this frame
  // Added only after gone has left the lists, this component must come behind last and not take
  // over the earlier place.
  GameObject* c = GameObject::Create("C");
  c->AddComponent<SecretFrame>()->label = "new";
  go->SetActive(false);
  // Drops what the frame with the destruction logged, so that just the next frame is compared.
  Journal().clear();
  engine->Frame();
  EXPECT_THAT(Journal(), ElementsAre("loud:physics", "last:frame", "new:frame"));
}

TEST_F(EngineTest, LookupsFindBasesAndExactClassesAndSkipDestroyedOnes) {
  GameObject* go = GameObject::Create("A");
  auto* quiet = go->AddComponent<Quiet>();
  auto* secret = go->AddComponent<SecretFrame>();
  auto* probe = go->AddComponent<Probe>();
  GameObject* other = GameObject::Create("B");
  auto* loud = other->AddComponent<LoudQuiet>();

  // The Transform is itself a Component and stands before the added ones, so the widest question
  // finds it first.
  EXPECT_EQ(go->GetComponent<Component>(), &go->transform());
  // Asked for a base class, the object answers with the first added component that fits: quiet,
  // ahead of secret and probe.
  EXPECT_EQ(go->GetComponent<Behaviour>(), quiet);
  EXPECT_EQ(go->GetComponent<SecretFrame>(), secret);
  EXPECT_EQ(go->GetComponent<LoudQuiet>(), nullptr);
  EXPECT_EQ(probe->GetComponent<Probe>(), probe);
  // Asking for Quiet on an object that has only a LoudQuiet must find it through its base; what
  // was found for one class must not decide the answer for another.
  EXPECT_EQ(loud->GetComponent<Quiet>(), loud) << "the same question about another class";
  EXPECT_THAT(go->GetComponents<Quiet>(), ElementsAre(quiet, secret));

  // The object is asked again before a frame has run, so the look-up has to skip quiet while it is
  // merely marked for destruction.
  Destroy(quiet);
  EXPECT_EQ(go->GetComponent<Behaviour>(), secret) << "a pending destroy is no longer found";
  EXPECT_EQ(secret->GetComponent<Quiet>(), secret);
  engine->Frame();
  EXPECT_THAT(go->GetComponents<Behaviour>(), ElementsAre(secret, probe));
}

TEST_F(EngineTest, ActivityInTheHierarchyFollowsEveryChange) {
  GameObject* root = GameObject::Create("Root");
  GameObject* mid = GameObject::Create("Mid");
  GameObject* leaf = GameObject::Create("Leaf");
  mid->transform().SetParent(&root->transform());
  leaf->transform().SetParent(&mid->transform());
  GameObject* shelf = GameObject::Create("Shelf");
  shelf->SetActive(false);
  // Reads the three flags anew at each call, in the order root, mid, leaf.
  auto state = [&] {
    return std::vector<bool>{root->activeInHierarchy(), mid->activeInHierarchy(),
                             leaf->activeInHierarchy()};
  };
  EXPECT_THAT(state(), ElementsAre(true, true, true));

  auto* probe = leaf->AddComponent<Probe>();
  probe->label = "leaf";
  Journal().clear();
  root->SetActive(false);
  EXPECT_THAT(state(), ElementsAre(false, false, false));
  EXPECT_FALSE(probe->isActiveAndEnabled());
  // A single disable reaches the leaf although it lies two levels below the object that was
  // switched off.
  EXPECT_THAT(Journal(), ElementsAre("leaf:disable"));

  // Switched off while its ancestors are inactive, the leaf does not change its state in the
  // hierarchy, but it must remember the flag when the root returns.
  leaf->SetActive(false);
  root->SetActive(true);
  EXPECT_THAT(state(), ElementsAre(true, true, false)) << "its own flag still holds it back";
  leaf->SetActive(true);
  // Moving mid takes the leaf along: both turn inactive through shelf, with their own flags still
  // on, and the root is not affected.
  mid->transform().SetParent(&shelf->transform());
  EXPECT_THAT(state(), ElementsAre(true, false, false)) << "moved under an inactive object";
  mid->transform().SetParent(&root->transform());
  EXPECT_THAT(state(), ElementsAre(true, true, true));

  // The copy is made from an active object but lands under an inactive one, so its activity must
  // be worked out from the new parent, down to the copied leaf.
  GameObject* copy = Instantiate(*mid, &shelf->transform());
  EXPECT_FALSE(copy->activeInHierarchy());
  EXPECT_FALSE(copy->transform().GetChild(0)->gameObject().activeInHierarchy());
  // Switching on the shelf must reach the copied leaf two levels down.
  shelf->SetActive(true);
  EXPECT_TRUE(copy->transform().GetChild(0)->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace sw::test
