/*
 * Turns JSON into scene roots, templates and assets. Each build gets its own FileContext, which
 * makes the objects depth first, queues the work that codecs put off through Defer, and runs that
 * queue in Finish, once the ids of the file are known. Until Finish has gone through, the context
 * answers for the objects it made: if something throws, its destructor discards them. Templates
 * and assets named inside a file come through Resources, and their LoadError is thrown again with
 * the place in this file added.
 */
#include "platform/engine/scene_loader.h"

#include <fmt/format.h>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/codecs.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_internals.h"
#include "platform/engine/json_text.h"
#include "platform/engine/object_factory.h"
#include "platform/engine/project.h"
#include "platform/engine/reflection.h"

namespace sw {
namespace {

using nlohmann::json;

// Far deeper than any level's objects go (a handful); the reading recurses per level, so data
// nested a hundred thousand deep would overflow the stack instead of being refused.
constexpr int kMaxNesting = 64;

// ParseJson hands back its error as a value; here it becomes a LoadError like the other failures
// of a build. The parsed tree is moved out rather than copied.
json ReadJson(const std::string& text, const std::string& label) {
  Expected<json> parsed = ParseJson(text);
  if (!parsed)
    throw LoadError(fmt::format("{}: not valid JSON: {}", label, parsed.error().message));
  return std::move(*parsed);
}

// Binary mode passes the bytes on as they are on disk, with no line-end translation. An empty file
// becomes empty text, which is left to the parser to judge.
json ReadJsonFile(const std::filesystem::path& path, const std::string& label) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw LoadError(fmt::format("{}: no such file ({})", label, path.string()));
  std::stringstream ss;
  ss << in.rdbuf();
  return ReadJson(ss.str(), label);
}

// Reads one file: objects by id, references resolved once everything exists.
class FileContext final : public LoadContext {
 public:
  FileContext(std::string label, bool templates) : templates_(templates) {
    file = std::move(label);
  }
  // Covers a throw part way through a file: the roots made so far are discarded with their trees.
  // After Finish this does nothing.
  ~FileContext() override {
    if (!committed_)
      for (GameObject* r : built_)
        if (!r->destroyed()) Engine::current().DiscardTree(*r);
  }

  // Makes one object and, by recursion, its children. The order matters: the object is created or
  // cloned first, so its own fields and components then override what the template gave it.
  // Children come last because reading them overwrites `object`, which must still name this one
  // while its components are read.
  GameObject* ReadObject(const json& j, GameObject* parent, int depth = 0) {
    if (!j.is_object()) Fail("an object must be a JSON object, got " + detail::JsonKind(j));
    object = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "?";
    // A root is at depth 0, so an object at depth 64 is still read and one at 65 is refused.
    if (depth > kMaxNesting) Fail(fmt::format("children nested more than {} deep", kMaxNesting));
    component.clear();
    GameObject* go = nullptr;
    if (auto it = j.find("template"); it != j.end()) {
      if (!it->is_string()) Fail("'template' must name a template");
      GameObject* base = LoadTemplate(it->get<std::string>());
      // The fields below are written to the clone, so the template stays as it was for its next
      // use.
      go = ObjectFactory::CloneTree(*base, templates_);
      if (object == "?") object = go->name();
    } else {
      go = EngineInternals::NewObject(Engine::current(), object == "?" ? "GameObject" : object,
                                      templates_);
    }
    // Recorded before its fields are read: if one of them is bad, the object is already in built_,
    // or linked under a root that is, and the destructor reaches it.
    if (!parent) built_.push_back(go);
    if (parent) ObjectFactory::Link(*go, *parent);
    ReadObjectFields(j, *go);
    if (auto it = j.find("components"); it != j.end()) {
      if (!it->is_array()) Fail("'components' must be a list");
      for (const json& cj : *it)
        ReadComponent(cj, *go);
    }
    if (auto it = j.find("children"); it != j.end()) {
      if (!it->is_array()) Fail("'children' must be a list");
      for (const json& child : *it)
        ReadObject(child, go, depth + 1);
    }
    return go;
  }

  // Runs the deferred work in the order it was queued. The names are cleared first, since they
  // still hold whatever was read last. committed_ is set only at the end, so a reference that
  // cannot be resolved here still gets the whole file discarded.
  void Finish() {
    object.clear();
    component.clear();
    fieldPath.clear();
    for (size_t i = 0; i < deferred_.size(); ++i)
      deferred_[i]();
    committed_ = true;
  }
  const std::vector<GameObject*>& roots() const { return built_; }

  void Defer(std::function<void()> work) override { deferred_.push_back(std::move(work)); }

  // Follows an id, then child indexes: "door/0/2" is the third child of the first child of the
  // object with id "door". The indexes are the way to objects that came in with a template clone,
  // since ids_ holds only objects written out in this file. An index past the last child throws.
  GameObject* ResolveRef(const std::string& path, const std::string& where) override {
    std::stringstream ss(path);
    std::string part;
    std::getline(ss, part, '/');
    auto it = ids_.find(part);
    if (it == ids_.end()) throw LoadError(fmt::format("{}: no object with id '{}'", where, part));
    GameObject* go = it->second;
    while (std::getline(ss, part, '/')) {
      char* end = nullptr;
      long index = std::strtol(part.c_str(), &end, 10);
      // The whole part must read as a number, so "1a" is refused. The test for an empty part is
      // needed for "door//1", where strtol would give 0 and stop at the end of the string.
      Transform* child = (end && *end == 0 && !part.empty())
                             ? go->transform().GetChild(static_cast<int>(index))
                             : nullptr;
      if (!child)
        throw LoadError(
            fmt::format("{}: '{}': object '{}' has no child {}", where, path, go->name(), part));
      go = &child->gameObject();
    }
    return go;
  }

  // Fail puts this file's place in front of the inner reason, so a template that fails inside
  // another reads as a chain from the outer file to the cause. Fail has to throw, as nothing is
  // returned after it.
  GameObject* LoadTemplate(const std::string& name) override {
    try {
      return Resources::LoadTemplateOrThrow(name);
    } catch (const LoadError& e) {
      Fail(fmt::format("template '{}' not loaded: {}", name, e.what()));
    }
  }

  Asset* LoadAsset(const std::string& name, std::type_index type) override {
    Asset* a = nullptr;
    try {
      a = Resources::LoadAssetOrThrow(name, type);
    } catch (const LoadError& e) {
      Fail(fmt::format("asset '{}' not loaded: {}", name, e.what()));
    }
    return a;
  }

 private:
  // A field that is absent leaves the object as created or cloned, which lets an instance of a
  // template change just some values. Keys are checked before anything is applied, so a misspelt
  // one is an error instead of being ignored.
  void ReadObjectFields(const json& j, GameObject& go) {
    static const char* kKeys[] = {"id",         "name",     "tag",      "layer",
                                  "active",     "position", "rotation", "scale",
                                  "components", "children", "template"};
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool known = false;
      for (const char* k : kKeys)
        known = known || it.key() == k;
      if (!known) Fail("unknown object field '" + it.key() + "'");
    }
    if (auto it = j.find("id"); it != j.end()) {
      if (!it->is_string()) Fail("'id' must be a string");
      // Ids are shared by the whole file, across its roots; emplace keeps the first entry and
      // reports false for the second.
      if (!ids_.emplace(it->get<std::string>(), &go).second)
        Fail("duplicate id '" + it->get<std::string>() + "'");
    }
    if (auto it = j.find("name"); it != j.end()) {
      if (!it->is_string()) Fail("'name' must be a string");
      go.name(it->get<std::string>());
    }
    if (auto it = j.find("tag"); it != j.end()) {
      if (!it->is_string()) Fail("'tag' must be a string");
      go.tag(it->get<std::string>());
    }
    if (auto it = j.find("layer"); it != j.end()) {
      if (!it->is_string()) Fail("'layer' must be a layer name");
      int layer = Layers::NameToLayer(it->get<std::string>());
      if (layer < 0) Fail("unknown layer '" + it->get<std::string>() + "'");
      go.layer(layer);
    }
    if (auto it = j.find("active"); it != j.end()) {
      if (!it->is_boolean()) Fail("'active' must be true or false");
      ObjectFactory::SetActiveSelf(go, it->get<bool>());
    }
    Transform& t = go.transform();
    if (auto it = j.find("position"); it != j.end()) {
      FieldScope s(*this, "position");
      Vector3 v;
      Codec<Vector3>::Load(v, *it, *this);
      t.localPosition(v);
    }
    if (auto it = j.find("rotation"); it != j.end()) {
      FieldScope s(*this, "rotation");
      Quaternion q;
      Codec<Quaternion>::Load(q, *it, *this);
      t.localRotation(q);
    }
    if (auto it = j.find("scale"); it != j.end()) {
      FieldScope s(*this, "scale");
      Vector3 v;
      Codec<Vector3>::Load(v, *it, *this);
      t.localScale(v);
    }
  }

  void ReadComponent(const json& cj, GameObject& go) {
    component.clear();
    if (!cj.is_object()) Fail("a component must be a JSON object");
    // A component with a field of its own called "type" names its type under "component".
    const char* typeKey = cj.contains("component") ? "component" : "type";
    auto typeIt = cj.find(typeKey);
    if (typeIt == cj.end() || !typeIt->is_string()) Fail("a component needs a 'type'");
    component = typeIt->get<std::string>();
    const TypeDesc* desc = TypeRegistry::Find(component);
    if (!desc || !desc->isComponent) Fail("unknown component type");
    // A component of exactly this type that the object already has, say from its template, is set
    // up again rather than doubled. Two entries of one type in the same list therefore write to
    // one component, the later values winning.
    Component* target = nullptr;
    for (const auto& c : go.components())
      if (DynamicType(*c) == desc->type) target = c.get();
    if (!target) {
      std::unique_ptr<Object> made = desc->create();
      // Ownership passes from `made` to the pointer given to Attach. The unchecked cast rests on
      // the isComponent test above.
      target = go.Attach(std::unique_ptr<Component>(static_cast<Component*>(made.release())),
                         *desc->kind);
    }
    // Only the key that named the type is reserved: in {"component": "Door", "type": 2}, "type"
    // goes on to be loaded as a field of Door.
    ReadFields(cj, *desc, desc->self(*target), {typeKey, "enabled"});
    if (auto it = cj.find("enabled"); it != cj.end()) {
      if (!it->is_boolean()) Fail("'enabled' must be true or false");
      ObjectFactory::SetEnabled(*target, it->get<bool>());
    }
    component.clear();
  }

 public:
  // Goes by the keys in the JSON, so described fields that it leaves out keep their values. `self`
  // is untyped and must be what desc.self returned for the object being filled.
  void ReadFields(const json& j, const TypeDesc& desc, void* self,
                  std::initializer_list<const char*> reserved) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      bool skip = false;
      for (const char* r : reserved)
        skip = skip || it.key() == r;
      if (skip) continue;
      FieldScope s(*this, it.key());
      const FieldDesc* f = desc.FindField(it.key());
      if (!f) Fail("unknown field");
      f->load(self, it.value(), *this);
    }
  }

 private:
  bool templates_;
  bool committed_ = false;
  std::map<std::string, GameObject*> ids_;
  std::vector<std::function<void()>> deferred_;
  // Roots only; their children are reached through them.
  std::vector<GameObject*> built_;
};

// When the third object of a scene is bad, the throw unwinds ctx and the first two are discarded
// as well, so the caller gets no partial scene.
std::vector<GameObject*> BuildSceneJson(const json& j, const std::string& label) {
  FileContext ctx(label, false);
  if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
    ctx.Fail("a scene is {\"objects\": [...]}");
  for (const json& o : j["objects"])
    ctx.ReadObject(o, nullptr);
  ctx.Finish();
  return ctx.roots();
}

// No scene object is made here, so ids_ stays empty and a ResolveRef from an asset's field throws.
// `made` owns the asset until the return, so a failure on the way frees it.
std::unique_ptr<Asset> BuildAssetJson(const json& j, const std::string& label,
                                      const std::string& name) {
  FileContext ctx(label, true);
  ctx.object = name;
  if (!j.is_object()) ctx.Fail("an asset is a JSON object with a 'type'");
  auto typeIt = j.find("type");
  if (typeIt == j.end() || !typeIt->is_string()) ctx.Fail("an asset needs a 'type'");
  ctx.component = typeIt->get<std::string>();
  const TypeDesc* desc = TypeRegistry::Find(ctx.component);
  if (!desc || desc->isComponent) ctx.Fail("unknown asset type");
  std::unique_ptr<Object> made = desc->create();
  made->name(name);
  ctx.ReadFields(j, *desc, desc->self(*made), {"type"});
  ctx.Finish();
  // The unchecked cast needs every described type that is not a component to derive from Asset.
  return std::unique_ptr<Asset>(static_cast<Asset*>(made.release()));
}

}  // namespace

std::vector<GameObject*> SceneLoader::BuildScene(const std::string& name) {
  // The label is both the path under the content folder and the file's name in messages: "cave"
  // gives scenes/cave.json.
  std::string label = "scenes/" + name + ".json";
  return BuildSceneJson(ReadJsonFile(Resources::ContentPath(label), label), label);
}

std::vector<GameObject*> SceneLoader::BuildSceneFromText(const std::string& text,
                                                         const std::string& label) {
  return BuildSceneJson(ReadJson(text, label), label);
}

GameObject* SceneLoader::BuildTemplate(const std::string& name) {
  std::string label = "templates/" + name + ".json";
  json j = ReadJsonFile(Resources::ContentPath(label), label);
  FileContext ctx(label, true);
  GameObject* root = ctx.ReadObject(j, nullptr);
  // ReadObject called an unnamed root "GameObject"; the file's name replaces that. A root based on
  // another template keeps the name it was cloned with.
  if (!j.contains("name") && !j.contains("template")) root->name(name);
  ctx.Finish();
  return root;
}

std::unique_ptr<Asset> SceneLoader::BuildAsset(const std::string& name) {
  std::string label = "assets/" + name + ".json";
  return BuildAssetJson(ReadJsonFile(Resources::ContentPath(label), label), label, name);
}

std::unique_ptr<Asset> SceneLoader::BuildAssetFromText(const std::string& text,
                                                       const std::string& label) {
  return BuildAssetJson(ReadJson(text, label), label, label);
}

}  // namespace sw
