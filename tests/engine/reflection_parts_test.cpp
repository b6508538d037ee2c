// Fields a component keeps in a part, or reads and writes through accessors: they load, copy
// into clones and remap references there like the component's own members.
#include <optional>

#include "engine_fixture.h"
#include "platform/engine/codecs.h"
#include "platform/engine/game_object.h"
#include "platform/engine/load_context.h"
#include "platform/engine/scene_loader.h"

namespace sw::test {
namespace {

// A part with its own table: its fields appear under the names it gives them.
class Gauge {
 public:
  [[nodiscard]] float Level() const { return level_; }
  [[nodiscard]] Transform* Needle() const { return needle_.get(); }
  [[nodiscard]] std::optional<Tint> Light() const { return light_; }

  template <class Info>
  static void Describe(Info& t) {
    t.Field("level", &Gauge::level_);
    t.Field("needle", &Gauge::needle_);
    // One optional state, two flags in the data.
    t.Field(
        "lit", [](const Gauge& g) { return g.light_ == Tint::Red; },
        [](Gauge& g, bool on) { g.Switch(Tint::Red, on); });
    // Both flags look at the same optional, so at most one of them reads true. Data that sets both
    // keeps whichever is applied last.
    t.Field(
        "dim", [](const Gauge& g) { return g.light_ == Tint::Green; },
        [](Gauge& g, bool on) { g.Switch(Tint::Green, on); });
  }

 private:
  // Turning a tint off clears the light only if that tint is the one on. A copy of a red gauge
  // sets lit to true and dim to false; if false cleared the light regardless, the dim flag would
  // wipe out the red just set.
  void Switch(Tint tint, bool on) {
    if (on) {
      light_ = tint;
    } else if (light_ == tint) {
      light_.reset();
    }
  }

  float level_ = 1;
  Ref<Transform> needle_;
  std::optional<Tint> light_;
};

class Dial : public Behaviour {
 public:
  Gauge gauge;
  int turns = 0;

  template <class Info>
  static void Describe(Info& t) {
    // The part's fields appear among the component's own, without a prefix: the data says "level",
    // not "gauge.level".
    t.Part(&Dial::gauge);
    // The stored value is turns, and the data holds twice that. Loading 6 stores 3; an odd number
    // loses its half, so 7 also stores 3 and reads back as 6.
    t.Field(
        "halfTurns", [](const Dial& d) { return d.turns * 2; },
        [](Dial& d, int half) { d.turns = half / 2; });
  }
};

class PartFieldsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Dial must be registered before a test loads text that names it, or the loader refuses the
    // component type.
    RegisterComponent<Dial>("Dial");
  }
  // Puts the given members straight after the type, so they must be one or more JSON members
  // without a trailing comma. The object has the id "d" and one child, which is what "d/0" in the
  // tests refers to.
  static Dial* Load(const std::string& fields) {
    auto roots = SceneLoader::BuildSceneFromText(
        R"({"objects": [{"id": "d", "name": "D", "children": [{"name": "N"}],
            "components": [{"type": "Dial", )" +
            fields + "}]}]}",
        "t.json");
    return roots.at(0)->GetComponent<Dial>();
  }
};

TEST_F(PartFieldsTest, APartsFieldsAndAccessorFieldsLoadUnderTheirNames) {
  Dial* dial = Load(R"("level": 3, "needle": {"ref": "d/0"}, "dim": true, "halfTurns": 6)");
  EXPECT_FLOAT_EQ(dial->gauge.Level(), 3);
  EXPECT_EQ(dial->gauge.Needle(), dial->transform().GetChild(0));
  EXPECT_EQ(dial->gauge.Light(), Tint::Green);
  EXPECT_EQ(dial->turns, 3);
}

TEST_F(PartFieldsTest, AClonesPartHoldsTheOriginalsValuesAndPointsIntoTheClone) {
  // Sets only "lit", so the copy must come out red even though its "dim" flag reads false.
  Dial* dial = Load(R"("level": 4, "needle": {"ref": "d/0"}, "lit": true, "halfTurns": 2)");
  Dial* copy = Instantiate(*dial, Vector3::zero(), Quaternion::identity());
  EXPECT_FLOAT_EQ(copy->gauge.Level(), 4);
  // Comparing with the copy's own child shows the reference was remapped; a plain copy of the
  // pointer would still lead to the original's child.
  EXPECT_EQ(copy->gauge.Needle(), copy->transform().GetChild(0));
  EXPECT_EQ(copy->gauge.Light(), Tint::Red);
  EXPECT_EQ(copy->turns, 1);
}

// Taking in a part's names must not loosen the check on the rest: a misspelt part field is
// reported against the component, like any other unknown field.
TEST_F(PartFieldsTest, AnUnknownNameNextToAPartStillFails) {
  try {
    Load(R"("levle": 3)");
    FAIL() << "loaded";
  } catch (const LoadError& e) {
    EXPECT_EQ(std::string(e.what()),
              "t.json: object 'D': component 'Dial': field 'levle': unknown field");
  }
}

}  // namespace
}  // namespace sw::test
