// A test component that records every hook it receives.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/hook.h"
#include "platform/engine/reflection.h"
#include "platform/engine/resources.h"
#include "platform/engine/transform.h"

namespace sw::test {

enum class Tint { Red = 0, Green = 1 };

// A static local in an inline function is one object for the whole program, so entries from
// different test files land in the same list, in call order, and stay there until someone clears
// it.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

// Each hook adds "label:event" to the shared journal, so a test can check the order of hooks
// across several probes. The described fields cover one of each kind the loader must handle: text,
// number, enum, reference, list of references, hook and ranged integer.
class Probe : public Behaviour {
 public:
  std::string label;
  float speed = 1;
  Tint color = Tint::Green;
  Ref<Transform> other;
  std::vector<Ref<GameObject>> list;
  Hook clicked;
  int pokes = 0;
  int lanes = 1;  // a field with a range

  void Poke() {
    ++pokes;
    Journal().push_back(label + ":poke");
  }
  // Changes only the count and leaves no journal entry, unlike Poke.
  void PokeBy(int n) { pokes += n; }
  void Rename(const std::string& name) { label = name; }
  void Scale(float s) { speed *= s; }

  template <class Info>
  static void Describe(Info& t) {
    t.Field("label", &Probe::label);
    t.Field("speed", &Probe::speed);
    t.Field("color", &Probe::color);
    t.Field("other", &Probe::other);
    t.Field("list", &Probe::list);
    t.Field("clicked", &Probe::clicked);
    // The range takes both ends: 1 and 8 load, 0 and 9 are refused.
    t.Field("lanes", &Probe::lanes, {1, 8});
    t.Method("Poke", &Probe::Poke);
    t.Method("PokeBy", &Probe::PokeBy);
    t.Method("Rename", &Probe::Rename);
    t.Method("Scale", &Probe::Scale);
  }

  void OnCreate() override { Log("create"); }
  void OnStart() override { Log("start"); }
  void OnFrame() override { Log("frame"); }
  void OnPhysicsStep() override { Log("physics"); }
  void OnEnabled() override { Log("enable"); }
  void OnDisabled() override { Log("disable"); }
  void OnDestroyed() override { Log("destroyed"); }

 private:
  // The label is read at the moment of the hook: a probe labelled "a" logs "a:create", one without
  // a label yet logs ":create".
  void Log(const char* what) { Journal().push_back(label + ":" + what); }
};

class TuningAsset : public Asset {
 public:
  int count = 1;
  std::vector<std::string> names;
  template <class Info>
  static void Describe(Info& t) {
    t.Field("count", &TuningAsset::count);
    t.Field("names", &TuningAsset::names);
  }
};

void RegisterTestTypes();

}  // namespace sw::test

// These are the spellings a Tint takes in data. The loader's message for any other name lists them
// in this order: "expected one of Red Green".
template <>
struct sw::EnumNames<sw::test::Tint> {
  static constexpr std::pair<const char*, sw::test::Tint> values[] = {
      {"Red", sw::test::Tint::Red}, {"Green", sw::test::Tint::Green}};
};
