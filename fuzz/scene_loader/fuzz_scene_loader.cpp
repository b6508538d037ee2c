// Feeds arbitrary bytes to the scene and asset loaders: every input must either load or fail
// with a LoadError, never crash, leak or touch freed memory.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/codecs.h"
#include "platform/engine/engine.h"
#include "platform/engine/load_context.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_loader.h"

namespace {

// Registered by name through the EnumNames specialisation below, with one name for each
// enumerator.
enum class Shade { Dark, Light };

// One field of every kind the loader reads.
class Sample : public sw::Behaviour {
 public:
  int count = 0;
  float speed = 0;
  bool flag = false;
  std::string text;
  Shade shade = Shade::Dark;
  sw::Vector3 offset;
  sw::Color tint;
  sw::Ref<sw::Transform> target;
  std::vector<sw::Ref<sw::GameObject>> objects;
  sw::Hook clicked;
  void Ping() {}
  template <class Info>
  static void Describe(Info& t) {
    t.Field("count", &Sample::count);
    t.Field("speed", &Sample::speed);
    t.Field("flag", &Sample::flag);
    t.Field("text", &Sample::text);
    t.Field("shade", &Sample::shade);
    t.Field("offset", &Sample::offset);
    t.Field("tint", &Sample::tint);
    t.Field("target", &Sample::target);
    t.Field("objects", &Sample::objects);
    t.Field("clicked", &Sample::clicked);
    // Registers a method that does nothing, so calling it by name has no effect of its own on the
    // run.
    t.Method("Ping", &Sample::Ping);
  }
};

// The asset counterpart of Sample, with a single list to fill.
class SampleAsset : public sw::Asset {
 public:
  std::vector<int> values;
  template <class Info>
  static void Describe(Info& t) {
    t.Field("values", &SampleAsset::values);
  }
};

}  // namespace

// Stands outside the unnamed namespace because a specialisation must be declared in a namespace
// that encloses the primary template, and ahead of the first use that instantiates
// EnumNames<Shade>.
template <>
struct sw::EnumNames<Shade> {
  static constexpr std::pair<const char*, Shade> values[] = {{"Dark", Shade::Dark},
                                                             {"Light", Shade::Light}};
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Built on the first input only and reused by later ones. Both types are registered before the
  // engine is constructed.
  static std::unique_ptr<sw::Engine> engine = [] {
    sw::Debug::SetEcho(false);
    sw::RegisterComponent<Sample>("Sample");
    sw::RegisterAsset<SampleAsset>("SampleAsset");
    sw::EngineOptions o;
    o.contentDir = FUZZ_CONTENT_DIR;
    return std::make_unique<sw::Engine>(o);
  }();
  sw::Debug::ClearCapture();
  // The explicit size keeps zero bytes inside the input; a size of 0 gives an empty text.
  std::string text(reinterpret_cast<const char*>(data), size);
  // Only LoadError counts as a refusal. Any other exception leaves the function and ends the run
  // as a finding.
  try {
    for (sw::GameObject* root : sw::SceneLoader::BuildSceneFromText(text, "fuzz.json"))
      engine->DiscardTree(*root);
  } catch (const sw::LoadError&) {
  }
  // A separate try, so a text refused as a scene is still offered as an asset.
  try {
    sw::SceneLoader::BuildAssetFromText(text, "fuzz.json");
  } catch (const sw::LoadError&) {
  }
  // Runs after refused inputs too, so the engine steps over whatever either attempt left behind.
  engine->Frame();
  return 0;
}
