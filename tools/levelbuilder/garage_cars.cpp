// The garage's display cars: the showroom platform of scenes/Garage.json holds one model per
// catalogue entry, in catalogue order, laid out as the garage's AddCars command does (entry i at
// startPos + 15 i along the platform's x axis, turned (15.34, 175, 0), scaled 2). A model is the
// entry's car template with only its drawn parts kept: the garage must not run car logic,
// physics or the level's name label.
// The rest of the scene is authored by hand and passed through unchanged.
#include <fmt/format.h>
#include <fstream>
#include <sstream>

#include "content.h"
#include "expanded.h"
#include "vec3.h"

namespace levelbuilder {
namespace {

constexpr double kSpacing = 15;
const char* const kDrawnTypes[] = {"MeshRenderer", "ParticleSystem", "Animation"};

bool Drawn(const Json& component) {
  std::string type = ComponentType(component);
  for (const char* t : kDrawnTypes)
    if (type == t) return true;
  return false;
}

// The template tree with ids, layers and undrawn components gone, and emptied leaves and
// template instances (the name label) dropped.
Json Model(const Json& object) {
  Json model = Json::object();
  for (const auto& [key, value] : object.items())
    if (key != "id" && key != "layer" && key != "components" && key != "children")
      model[key] = value;
  Json components = Json::array();
  for (const Json& c : object.value("components", Json::array()))
    if (Drawn(c)) components.push_back(c);
  Json children = Json::array();
  for (const Json& child : object.value("children", Json::array())) {
    if (child.contains("template")) continue;
    Json kept = Model(child);
    if (kept.contains("components") || kept.contains("children"))
      children.push_back(std::move(kept));
  }
  if (!components.empty()) model["components"] = std::move(components);
  if (!children.empty()) model["children"] = std::move(children);
  return model;
}

// Entry k's model where AddCars puts it.
Json Placed(const Json& carTemplate, size_t k, V3 start) {
  Json model = Model(carTemplate);
  Json placed = {{"name", model.value("name", "GameObject")},
                 {"position", ToJson(start + V3{kSpacing * static_cast<double>(k), 0, 0})},
                 {"rotation", ToJson({15.34, 175, 0})},
                 {"scale", ToJson({2, 2, 2})}};
  for (const auto& [key, value] : model.items())
    if (!placed.contains(key)) placed[key] = value;
  return placed;
}

// The first object of the scene (depth first) for which `match` holds, or nullptr.
template <class Match>
Json* Find(Json& object, const Match& match) {
  if (match(object)) return &object;
  if (object.contains("children"))
    for (Json& child : object["children"])
      if (Json* found = Find(child, match)) return found;
  return nullptr;
}
template <class Match>
Json* FindInScene(Json& scene, const Match& match) {
  for (Json& root : scene["objects"])
    if (Json* found = Find(root, match)) return found;
  return nullptr;
}

Json* GarageComponent(Json& object) {
  if (object.contains("components"))
    for (Json& c : object["components"])
      if (ComponentType(c) == "GarageScene") return &c;
  return nullptr;
}

Json ReadScene(const std::filesystem::path& path, const std::string& label) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DescriptionError(label + ": missing");
  std::stringstream text;
  text << in.rdbuf();
  Json scene;
  try {
    scene = Json::parse(text.str());
  } catch (const Json::exception& e) {
    throw DescriptionError(label + ": " + e.what());
  }
  if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
    throw DescriptionError(label + ": expected {\"objects\": [...]}");
  return scene;
}

V3 StartPos(const Json& garage, const std::string& label) {
  Json pos = garage.value("startPos", Json::array({0, 0, 0}));
  bool ok = pos.is_array() && pos.size() == 3;
  for (size_t i = 0; ok && i < 3; ++i)
    ok = pos[i].is_number();
  if (!ok) throw DescriptionError(label + ": GarageScene.startPos must be [x, y, z]");
  return {pos[0].get<double>(), pos[1].get<double>(), pos[2].get<double>()};
}

std::string PlatformId(const Json& garage, const std::string& label) {
  Json ref = garage.value("carPlatform", Json());
  if (!ref.is_object() || !ref.contains("ref") || !ref["ref"].is_string() ||
      ref["ref"].get<std::string>().find('/') != std::string::npos)
    throw DescriptionError(label + ": GarageScene.carPlatform must be {\"ref\": \"<id>\"}");
  return ref["ref"];
}

}  // namespace

std::map<std::string, std::string> GarageFiles(const std::filesystem::path& contentDir,
                                               const Description& d, const Content& c) {
  const std::string label = "scenes/Garage.json";
  Json scene = ReadScene(contentDir / label, label);
  Json* holder = FindInScene(scene, [](Json& o) { return GarageComponent(o) != nullptr; });
  if (!holder) throw DescriptionError(label + ": no object carries GarageScene");
  const Json& garage = *GarageComponent(*holder);
  std::string platformId = PlatformId(garage, label);
  V3 start = StartPos(garage, label);
  Json* platform = FindInScene(scene, [&](Json& o) { return o.value("id", "") == platformId; });
  if (!platform) throw DescriptionError(label + ": no object has id '" + platformId + "'");

  Json models = Json::array();
  for (size_t k = 0; k < d.catalogue.size(); ++k) {
    const std::string& named = d.catalogue[k].carObject;
    std::string name = named.empty() ? tpl::Car(static_cast<int>(k)) : named;
    auto t = c.templates.find(name);
    if (t == c.templates.end())
      throw DescriptionError(fmt::format(
          "CarComplete.json: carEdits[{}]: no car template '{}' for the garage", k, name));
    models.push_back(Placed(t->second, k, start));
  }
  (*platform)["children"] = std::move(models);
  return {{label, Print(scene)}};
}

}  // namespace levelbuilder
