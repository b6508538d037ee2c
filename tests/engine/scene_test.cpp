/*
 * Loads scenes and assets through the engine and checks both what a good file builds and what a
 * bad one reports. Scenes come by name or number from the fixture project, or straight from JSON
 * text for the loader's errors. Bad text ends in a LoadError whose whole message is compared, so
 * rewording a message in the loader means changing the case here. A bad scene asked for through
 * the scene manager is reported by a signal instead, and the running scene stays.
 */
#include <memory>

#include "engine_fixture.h"
#include "platform/engine/game_object.h"
#include "platform/engine/load_context.h"
#include "platform/engine/project.h"
#include "platform/engine/scene_loader.h"
#include "platform/engine/scene_manager.h"
#include "support/expected_assertions.h"

namespace sw::test {
namespace {

TEST_F(EngineTest, SceneLoadsByNameWithFieldsReferencesTemplatesAndHooks) {
  ASSERT_TRUE(Succeeded(engine->LoadSceneNow("first")));
  EXPECT_EQ(SceneManager::activeSceneName(), "first");
  EXPECT_EQ(SceneManager::activeSceneIndex(), 0);
  EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);

  GameObject* a = GameObject::Find("A");
  GameObject* b = GameObject::Find("B");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->tag(), "Player");
  EXPECT_EQ(a->layer(), Layers::NameToLayer("Car"));
  EXPECT_EQ(a->transform().position(), Vector3(1, 2, 3));
  EXPECT_EQ(a->transform().childCount(), 2);

  auto* pa = a->GetComponent<Probe>();
  EXPECT_EQ(pa->label, "a");
  EXPECT_FLOAT_EQ(pa->speed, 2.5f);
  EXPECT_EQ(pa->color, Tint::Red);
  GameObject* crate = GameObject::Find("CrateInB");
  ASSERT_TRUE(crate);
  // A's reference leads to the transform of the crate under B, an object that comes from a
  // template.
  EXPECT_EQ(pa->other.get(), &crate->transform());
  ASSERT_EQ(pa->list.size(), 2u);
  EXPECT_EQ(pa->list[0].get(), a);
  EXPECT_EQ(pa->list[1].get(), b);

  // The template instance keeps its own internal reference.
  auto* pc = crate->GetComponent<Probe>();
  EXPECT_EQ(pc->label, "crate");
  // The crate's own reference must lead to this instance's child, not to something shared with the
  // template.
  EXPECT_EQ(pc->other.get(), crate->transform().GetChild(0));
  EXPECT_NEAR(crate->transform().position().x, 5, 1e-4f) << "under B, which is turned 90 degrees";

  // Invoking B's hook calls Poke on A's probe, which shows that the hook's target and method name
  // were both resolved from the file.
  b->GetComponent<Probe>()->clicked.Invoke();
  EXPECT_EQ(pa->pokes, 1);
  EXPECT_TRUE(Logged("a:create") && Logged("crate:create") && Logged("b:create"));
}

TEST_F(EngineTest, SceneLoadByNumberReplacesTheOldSceneAtTheNextFrame) {
  ASSERT_TRUE(Succeeded(engine->LoadSceneNow("first")));
  // Held as a Ref because the object is destroyed below: the Ref then tests false, where a plain
  // pointer would dangle.
  Ref<GameObject> a = GameObject::Find("A");
  GameObject* keeper = GameObject::Create("Keeper");
  DontDestroyOnLoad(keeper);
  // This only asks for the load. The old scene stays whole until the next frame, so code that asks
  // from inside a hook does not lose its own object under its feet.
  SceneManager::LoadScene(1);
  EXPECT_TRUE(a) << "loading waits for the next frame";
  engine->Frame();
  EXPECT_FALSE(a);
  EXPECT_TRUE(Logged("a:destroyed"));
  EXPECT_EQ(SceneManager::activeSceneName(), "second");
  EXPECT_NE(GameObject::Find("Only"), nullptr);
  // The same pointer comes back, so the object was carried over and not made again.
  EXPECT_EQ(GameObject::Find("Keeper"), keeper) << "persistent objects survive";
}

TEST_F(EngineTest, BrokenSceneKeepsTheOldOneAndReportsWhy) {
  ASSERT_TRUE(Succeeded(engine->LoadSceneNow("second")));
  std::string failedScene, reason;
  // Copies both texts out through pointers, because they are checked after the catcher's
  // connection has gone out of scope.
  struct Catcher {
    std::string *scene, *reason;
    void On(const std::string& s, const std::string& r) {
      *scene = s;
      *reason = r;
    }
  } catcher{&failedScene, &reason};
  {
    // The load runs in the frame and not in the request, so the connection has to be held across
    // both calls.
    Connection listening = SceneManager::loadFailed().Connect(&catcher, &Catcher::On);
    SceneManager::LoadScene("broken");
    engine->Frame();
  }
  EXPECT_EQ(failedScene, "broken");
  EXPECT_EQ(reason,
            "scenes/broken.json: object 'Bad': component 'Probe': field 'speed': expected a "
            "number, got a string");
  EXPECT_EQ(SceneManager::activeSceneName(), "second");
  EXPECT_NE(GameObject::Find("Only"), nullptr);
  // The object's name is valid and its component is what fails, so this shows that objects already
  // begun are removed again.
  EXPECT_EQ(GameObject::Find("Bad"), nullptr) << "nothing of the broken scene is left";
}

struct BadCase {
  const char* text;
  const char* message;
};

class LoaderErrorTest : public EngineTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(LoaderErrorTest, NamesFileObjectAndField) {
  try {
    SceneLoader::BuildSceneFromText(GetParam().text, "t.json");
    FAIL() << "loaded";
  } catch (const LoadError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

// The cases go from broken JSON through the scene's shape down to single fields, and the message
// grows with them: file, object, component, field, list index. In "x/3" the number is a child
// index under the object with id "x". A component may give its type under "component", which
// leaves "type" free as a field name; Probe has no such field, so there it is unknown. An object
// without a name is reported as '?'.
INSTANTIATE_TEST_SUITE_P(
    Malformed, LoaderErrorTest,
    ::testing::Values(
        BadCase{"{\"objects\": [",
                "t.json: not valid JSON: "
                "[json.exception.parse_error.101] parse error at line 1, "
                "column 14: syntax error while parsing value - unexpected "
                "end of input; expected '[', '{', or a literal"},
        BadCase{R"({"things": []})", "t.json: a scene is {\"objects\": [...]}"},
        BadCase{R"({"objects": [{"name": "X", "colour": 1}]})",
                "t.json: object 'X': unknown object field 'colour'"},
        BadCase{R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})",
                "t.json: object 'X': component 'Nope': unknown component type"},
        BadCase{R"({"objects": [{"name": "X", "components": [{"type": "Probe", "sped": 1}]}]})",
                "t.json: object 'X': component 'Probe': field 'sped': unknown field"},
        BadCase{
            R"({"objects": [{"name": "X", "components": [{"type": "Probe", "color": "Blue"}]}]})",
            "t.json: object 'X': component 'Probe': field 'color': expected one of Red "
            "Green, got \"Blue\""},
        BadCase{
            R"({"objects": [{"name": "X", "components": [{"type": "Probe", "list": [{"ref": "x"}]}]}]})",
            "t.json: object 'X': component 'Probe': field 'list[0]': no object with id 'x'"},
        BadCase{
            R"({"objects": [{"id": "x", "name": "X", "components": [{"type": "Probe", "other": {"ref": "x/3"}}]}]})",
            "t.json: object 'X': component 'Probe': field 'other': 'x/3': object 'X' has no "
            "child 3"},
        BadCase{
            R"({"objects": [{"name": "X", "components": [{"component": "Probe", "type": 1}]}]})",
            "t.json: object 'X': component 'Probe': field 'type': unknown field"},
        BadCase{R"({"objects": [{"name": "X", "layer": "Sky"}]})",
                "t.json: object 'X': unknown layer 'Sky'"},
        BadCase{R"({"objects": [{"name": "X", "position": [1, 2]}]})",
                "t.json: object 'X': field 'position': expected [x, y, z], got [1,2]"},
        BadCase{R"({"objects": [{"template": "Missing"}]})",
                "t.json: object '?': template 'Missing' not loaded: templates/Missing.json: no "
                "such file (" ENGINE_FIXTURES "/templates/Missing.json)"}));

// A probe object whose Probe component has `fields` (JSON text).
std::string ProbeScene(const std::string& fields) {
  // The fields go in after the type, so they must be at least one JSON member without a trailing
  // comma.
  return R"({"objects": [{"name": "X", "components": [{"type": "Probe", )" + fields + "}]}]}";
}

struct RangeCase {
  std::string fields;
  const char* message;
};

class NumberRangeTest : public EngineTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(NumberRangeTest, NumbersBeyondWhatAFieldHoldsAreRefusedNamingIt) {
  try {
    SceneLoader::BuildSceneFromText(ProbeScene(GetParam().fields), "t.json");
    FAIL() << "loaded";
  } catch (const LoadError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
}

// The first case is too large for a double, so parsing itself fails and no object is named. -1e39
// fits a double but not a float. 4294967297 is 2^32 + 1: cut to 32 bits it would become 1, a value
// the lanes range accepts, so the check has to come before the conversion.
INSTANTIATE_TEST_SUITE_P(
    BeyondTheType, NumberRangeTest,
    ::testing::Values(
        RangeCase{R"("speed": 1e400)",
                  "t.json: not valid JSON: [json.exception.out_of_range.406] number overflow "
                  "parsing '1e400'"},
        RangeCase{R"("speed": -1e39)",
                  "t.json: object 'X': component 'Probe': field 'speed': expected a number within "
                  "a float's range (about 3.4e38), got -1e+39"},
        RangeCase{R"("lanes": 1e20)",
                  "t.json: object 'X': component 'Probe': field 'lanes': expected an integer "
                  "from -2147483648 to 2147483647, got 1e+20"},
        RangeCase{R"("lanes": 4294967297)",
                  "t.json: object 'X': component 'Probe': field 'lanes': expected an integer "
                  "from -2147483648 to 2147483647, got 4294967297"},
        RangeCase{R"("lanes": -4294967297)",
                  "t.json: object 'X': component 'Probe': field 'lanes': expected an integer "
                  "from -2147483648 to 2147483647, got -4294967297"}));

// These values fit an int but not the range from 1 to 8. The last case gives "lanes" twice: the
// JSON library keeps the later value, so -3 is the one checked and the valid 8.0 before it does
// not count.
INSTANTIATE_TEST_SUITE_P(
    BeyondTheFieldsRange, NumberRangeTest,
    ::testing::Values(RangeCase{R"("lanes": 0)",
                                "t.json: object 'X': component 'Probe': field 'lanes': expected "
                                "a value from 1 to 8, got 0"},
                      RangeCase{R"("lanes": 9)",
                                "t.json: object 'X': component 'Probe': field 'lanes': expected "
                                "a value from 1 to 8, got 9"},
                      RangeCase{R"("lanes": 8.0, "speed": 2, "label": "x", "lanes": -3)",
                                "t.json: object 'X': component 'Probe': field 'lanes': expected "
                                "a value from 1 to 8, got -3"}));

TEST_F(EngineTest, AFieldsRangeTakesBothEnds) {
  for (int lanes : {1, 8}) {
    auto roots = SceneLoader::BuildSceneFromText(ProbeScene(R"("lanes": )" + std::to_string(lanes)),
                                                 "t.json");
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->GetComponent<Probe>()->lanes, lanes);
    // The loop builds another scene in the same engine, so this tree is removed before the next
    // one is made.
    engine->DiscardTree(*roots[0]);
  }
}

// `depth` objects each the only child of the one before.
std::string NestedScene(int depth) {
  // Each level opens an object and an array, so the text nests 2 * depth + 3 JSON levels, counting
  // the outer pair and the leaf. A depth of 64 gives 131 and 100 gives 203, both under the
  // parser's limit of 256, so there the limit on children decides.
  std::string text = R"({"objects": [)";
  for (int i = 0; i < depth; ++i)
    text += R"({"name": "N", "children": [)";
  text += R"({"name": "Leaf"})";
  for (int i = 0; i < depth; ++i)
    text += "]}";
  return text + "]}";
}

TEST_F(EngineTest, ChildrenNestedDeeperThanALevelGoesAreRefusedBeforeTheStackRunsOut) {
  auto roots = SceneLoader::BuildSceneFromText(NestedScene(64), "t.json");
  ASSERT_EQ(roots.size(), 1u);
  engine->DiscardTree(*roots[0]);
  // The object named is the first one too deep. With 65 parents that is the leaf itself; with 100
  // it is the N standing 65 levels below the root. 100000 levels never reach the scene loader,
  // because the text is refused before a JSON value is built from it.
  const std::pair<int, const char*> cases[] = {
      {65, "t.json: object 'Leaf': children nested more than 64 deep"},
      {100, "t.json: object 'N': children nested more than 64 deep"},
      {100000, "t.json: not valid JSON: arrays and objects nested more than 256 deep"},
  };
  for (const auto& [depth, message] : cases) {
    try {
      SceneLoader::BuildSceneFromText(NestedScene(depth), "t.json");
      ADD_FAILURE() << depth << " deep loaded";
    } catch (const LoadError& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
}

TEST_F(EngineTest, AssetsLoadByNameOnceAndMissingOnesAreNull) {
  // Cached only looks at what is already kept and does not load, so it gives null even though the
  // asset's file exists.
  EXPECT_EQ(Resources::Cached<TuningAsset>("Tuning"), nullptr) << "nothing kept before a load";
  auto* t = Resources::Load<TuningAsset>("Tuning");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->count, 7);
  EXPECT_EQ(t->names, (std::vector<std::string>{"x", "y"}));
  // The second load returns the same object, so every holder of the pointer sees the same values.
  EXPECT_EQ(Resources::Load<TuningAsset>("Tuning"), t);
  EXPECT_EQ(Resources::Cached<TuningAsset>("Tuning"), t);
  EXPECT_EQ(Resources::Load<TuningAsset>("Absent"), nullptr);
  EXPECT_FALSE(Resources::AssetExists("Absent", typeid(TuningAsset)));
  // The failed load above leaves nothing behind under that name.
  EXPECT_EQ(Resources::Cached<TuningAsset>("Absent"), nullptr);

  // Ownership passes to Resources, and the plain pointer returned is how the test recognises the
  // asset afterwards.
  auto* added = Resources::Add("Made", std::make_unique<TuningAsset>());
  EXPECT_EQ(Resources::Cached<TuningAsset>("Made"), added) << "an asset made in code is kept too";
}

}  // namespace
}  // namespace sw::test
