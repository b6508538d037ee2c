/*
 * Checks what Instantiate copies and where the references in the copy lead, with the Probe
 * component as the witness. References inside the copied tree are turned to the copy's own
 * objects, while those leading outside it stay as they are. Sources are templates, which stay out
 * of the scene, and an object of a loaded scene. The fixture gives each test a new engine and an
 * empty journal, so a journal entry comes from that test alone.
 */
#include "engine_fixture.h"
#include "platform/engine/game_object.h"
#include "support/expected_assertions.h"

namespace sw::test {
namespace {

TEST_F(EngineTest, CloneOfTemplatePointsIntoItselfAndRunsCreationAtOnce) {
  GameObject* tmpl = Resources::LoadTemplate("Crate");
  ASSERT_NE(tmpl, nullptr);
  EXPECT_TRUE(tmpl->isTemplate());
  // Checked before cloning, so that the same entry found afterwards can come from the clone alone.
  EXPECT_FALSE(Logged("crate:create")) << "templates never run";
  GameObject* clone = Instantiate(*tmpl, Vector3(0, 0, 9), Quaternion::identity());
  EXPECT_TRUE(Logged("crate:create"));
  EXPECT_EQ(clone->name(), "Crate");
  EXPECT_EQ(clone->tag(), "Crate");
  auto* probe = clone->GetComponent<Probe>();
  EXPECT_EQ(probe->other.get(), clone->transform().GetChild(0));
  EXPECT_NE(probe->other.get(), tmpl->transform().GetChild(0));
  // The clone stands unrotated at z 9, so its child's world position carries that 9 along with the
  // child's own height of 1.
  EXPECT_EQ(clone->transform().GetChild(0)->position(), Vector3(0, 1, 9));
  EXPECT_EQ(GameObject::FindWithTag("Crate"), clone) << "the template is not in the scene";
}

TEST_F(EngineTest, CloneOfSceneObjectRemapsInsideAndKeepsOutsideReferences) {
  ASSERT_TRUE(Succeeded(engine->LoadSceneNow("first")));
  GameObject* a = GameObject::Find("A");
  GameObject* b = GameObject::Find("B");
  Transform& parent = GameObject::Create("Holder")->transform();
  GameObject* copy = Instantiate(*a, &parent);
  auto* p = copy->GetComponent<Probe>();
  EXPECT_EQ(p->list[0].get(), copy) << "a reference to itself follows the clone";
  EXPECT_EQ(p->list[1].get(), b) << "a reference outside the tree stays";
  EXPECT_EQ(copy->transform().parent(), &parent);
  EXPECT_EQ(p->label, "a");
  EXPECT_EQ(p->pokes, 0) << "only described fields are copied";
}

// Instantiating a component clones the whole object it sits on and hands back the copy's
// counterpart, not a lone component.
TEST_F(EngineTest, ComponentCloneReturnsTheMatchingComponent) {
  GameObject* tmpl = Resources::LoadTemplate("Crate");
  const Probe& original = *tmpl->GetComponent<Probe>();
  Probe* copy = Instantiate(original, Vector3::zero(), Quaternion::identity());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, &original);
  EXPECT_FALSE(copy->gameObject().isTemplate());
}

// Objects live in recycled memory: a clone made after one was destroyed takes the rooms its
// parts left, and must start from the template, while references to the destroyed one stay
// empty.
TEST_F(EngineTest, CloneInTheRoomOfADestroyedOneStartsFreshAndOldReferencesStayEmpty) {
  GameObject* tmpl = Resources::LoadTemplate("Crate");
  GameObject* first = Instantiate(*tmpl, Vector3::zero(), Quaternion::identity());
  Probe* used = first->GetComponent<Probe>();
  // Each of these fields gets a value the template does not have, so anything left over in reused
  // memory would show in the second clone.
  used->label = "used";
  used->pokes = 7;
  used->list.emplace_back(first);
  Ref<GameObject> oldObject(first);
  Ref<Probe> oldProbe(used);
  Destroy(first);
  engine->Frame();
  // The rest means something only once the first object is really gone, so the test stops here if
  // it is not.
  ASSERT_FALSE(oldObject);

  GameObject* second = Instantiate(*tmpl, Vector3::zero(), Quaternion::identity());
  Probe* fresh = second->GetComponent<Probe>();
  EXPECT_FALSE(oldObject) << "a reference to the destroyed object does not see the new one";
  EXPECT_FALSE(oldProbe);
  EXPECT_FALSE(second->destroyed());
  EXPECT_EQ(fresh->label, "crate");
  EXPECT_EQ(fresh->pokes, 0);
  EXPECT_TRUE(fresh->list.empty());
  // The inner reference must lead to the new clone's child, not to the one that went with the
  // destroyed object.
  EXPECT_EQ(fresh->other.get(), second->transform().GetChild(0));
}

}  // namespace
}  // namespace sw::test
