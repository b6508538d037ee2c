/*
 * Checks the two ways a Hook calls out: actions, which name a component's method and carry a bound
 * argument, and listeners, which are plain callables. An action's argument is checked against the
 * method's parameter when the action is added or the scene is loaded, so a bad one is refused
 * before any Invoke. Scene data reports the refusal as a LoadError that names the place, while
 * calls from code return false.
 */
#include "platform/engine/hook.h"

#include <string>

#include "engine_fixture.h"
#include "platform/engine/game_object.h"
#include "platform/engine/load_context.h"
#include "platform/engine/reflection.h"
#include "platform/engine/scene_loader.h"
#include "support/expected_assertions.h"

namespace sw::test {
namespace {

TEST_F(EngineTest, HookActionsCallTheirMethodsWithTheBoundArgument) {
  ASSERT_TRUE(Succeeded(engine->LoadSceneNow("arguments")));
  auto* a = GameObject::Find("A")->GetComponent<Probe>();
  GameObject::Find("B")->GetComponent<Probe>()->clicked.Invoke();
  EXPECT_EQ(a->pokes, 4) << "PokeBy(3), then Poke()";
  EXPECT_EQ(a->label, "renamed");
  EXPECT_FLOAT_EQ(a->speed, 2) << "an integer in the data serves a float parameter";
}

TEST_F(EngineTest, CallByNameChecksTheArgumentKind) {
  GameObject* go = GameObject::Create("P");
  auto* p = go->AddComponent<Probe>();
  EXPECT_TRUE(CallMethod(*p, "PokeBy", 2));
  EXPECT_FALSE(CallMethod(*p, "PokeBy")) << "missing argument";
  EXPECT_FALSE(CallMethod(*p, "PokeBy", std::string("2"))) << "wrong kind";
  EXPECT_FALSE(CallMethod(*p, "Poke", 1)) << "a method without a parameter takes none";
  // The refused calls must leave the probe untouched, so the count holds the 2 of the one accepted
  // call.
  EXPECT_EQ(p->pokes, 2);

  Hook hook;
  // A refused action is not kept, so the Invoke below runs only the accepted rename.
  EXPECT_FALSE(hook.AddAction(*p, "Rename", 5));
  EXPECT_TRUE(hook.AddAction(*p, "Rename", std::string("x")));
  hook.Invoke();
  EXPECT_EQ(p->label, "x");
}

TEST(HookTest, ACallRunsTheListenersAsTheyWereWhenItBegan) {
  // Listeners that rebind their own hook while it calls them, nested calls included: the call
  // goes on with what it began with (nothing freed under it), the changes count from the next.
  Hook hook;
  std::string heard;
  int depth = 0;
  hook.AddListener([&] {
    heard += 'a';
    // The outer call adds "a" and starts the nested one, which adds "a" and "b" from the same two
    // listeners; back outside, the outer call still runs its own "b", giving "aabb". Both calls
    // clear the hook before adding "c", so one listener is left rather than two.
    if (depth++ == 0) hook.Invoke();
    hook.RemoveAllListeners();
    hook.AddListener([&] { heard += 'c'; });
  });
  hook.AddListener([&] { heard += 'b'; });
  hook.Invoke();
  EXPECT_EQ(heard, "aabb") << "the nested call and the outer one each ran a and b";
  EXPECT_EQ(hook.listenerCount(), 1u);
  heard.clear();
  hook.Invoke();
  EXPECT_EQ(heard, "c");
}

class HookArgumentErrorTest
    : public EngineTest,
      public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

// The action is spliced in as the sole entry of the list, so the expected path is "clicked[0]" in
// every case and the parameter supplies just the end of the message.
TEST_P(HookArgumentErrorTest, BadArgumentsNameTheActionAndWhatItTakes) {
  auto [action, message] = GetParam();
  std::string scene =
      std::string(
          R"({"objects": [{"id": "a", "name": "A", "components": [{"type": "Probe", "clicked": [)") +
      action + "]}]}]}";
  try {
    SceneLoader::BuildSceneFromText(scene, "inline");
    // Reached only if the scene loads without an error, which would otherwise let the test pass
    // unnoticed.
    FAIL() << "loaded";
  } catch (const LoadError& e) {
    EXPECT_EQ(std::string(e.what()),
              std::string("inline: object 'A': component 'Probe': field 'clicked[0]': ") + message);
  }
}

// Besides missing and wrongly typed arguments, the cases cover numbers of the right kind that do
// not fit: 3000000000 lies beyond a 32-bit integer's 2147483647, its negative lies below the lower
// end, and 1e39 exceeds the largest float, about 3.4e38. They must be refused, not wrapped or
// turned into infinity.
INSTANTIATE_TEST_SUITE_P(
    Cases, HookArgumentErrorTest,
    ::testing::Values(
        std::pair{R"({"target": "a", "component": "Probe", "method": "PokeBy"})",
                  R"(Probe.PokeBy takes an integer: give it as "argument")"},
        std::pair{R"({"target": "a", "component": "Probe", "method": "PokeBy", "argument": 1.5})",
                  "Probe.PokeBy takes an integer, got 1.5"},
        std::pair{R"({"target": "a", "component": "Probe", "method": "Rename", "argument": 1})",
                  "Probe.Rename takes a string, got 1"},
        std::pair{R"({"target": "a", "component": "Probe", "method": "Poke", "argument": true})",
                  "Probe.Poke takes no argument, got true"},
        std::pair{R"({"target": "a", "component": "Probe", "method": "PokeBy",
                      "argument": 3000000000})",
                  "Probe.PokeBy takes an integer, got 3000000000"},
        std::pair{R"({"target": "a", "component": "Probe", "method": "PokeBy",
                      "argument": -3000000000})",
                  "Probe.PokeBy takes an integer, got -3000000000"},
        std::pair{R"({"target": "a", "component": "Probe", "method": "Scale", "argument": 1e39})",
                  "Probe.Scale takes a number, got 1e+39"}));

}  // namespace
}  // namespace sw::test
