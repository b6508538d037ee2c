/*
 * Expands generated JSON objects into trees that can be walked without knowing about templates.
 * Add builds a root recursively, the template's tree first and the instance's own fields over it,
 * recording ids on the way; Resolve follows paths from those ids, so it finds only objects already
 * added. The template map and breach list are borrowed and must outlive the ExpandedFile.
 */
#include "expanded.h"

#include <sstream>

namespace levelbuilder {

std::string ComponentType(const Json& component) {
  // A power brick's entry has "component": "PowerObject" and "type": "Destroy", so "component"
  // must win.
  return component.contains("component") ? component.value("component", "")
                                         : component.value("type", "");
}

const Json* Expanded::Component(const std::string& type) const {
  for (const Json& c : components)
    if (ComponentType(c) == type) return &c;
  return nullptr;
}

ExpandedFile::ExpandedFile(const std::map<std::string, Json>& templates,
                           std::vector<std::string>& breaches, std::string label)
    : templates_(templates), breaches_(breaches), label_(std::move(label)) {}

void ExpandedFile::Breach(const std::string& what) const {
  breaches_.push_back(label_ + ": " + what);
}

Expanded* ExpandedFile::Add(const Json& object) {
  roots_.push_back(Build(object, 0));
  return roots_.back().get();
}

std::unique_ptr<Expanded> ExpandedFile::Build(const Json& j, int depth) {
  auto e = std::make_unique<Expanded>();
  // Depth grows per template hop, not per child level, so a template that contains itself ends in
  // an empty object.
  if (depth > 16) {
    Breach("templates nest too deep");
    return e;
  }
  if (j.contains("template")) {
    std::string name = j["template"];
    auto it = templates_.find(name);
    if (it == templates_.end()) {
      Breach("instance of an unknown template: " + name);
    } else {
      // A template's own ids belong to its file, so it expands without this file's id map.
      std::vector<std::string> ignored;
      ExpandedFile inner(templates_, ignored, "");
      e = inner.Build(it->second, depth + 1);
    }
  }
  if (j.contains("name")) e->name = j["name"];
  if (j.contains("tag")) e->tag = j["tag"];
  if (j.contains("layer")) e->layer = j["layer"];
  if (j.contains("active")) e->active = j["active"];
  for (const Json& c : j.value("components", Json::array())) {
    Json* same = nullptr;
    for (Json& have : e->components)
      if (ComponentType(have) == ComponentType(c)) same = &have;
    if (!same) {
      e->components.push_back(c);
    } else {
      // Merges key by key: an instance giving only a BoxCollider's "enabled" keeps the template's
      // size.
      for (auto it = c.begin(); it != c.end(); ++it)
        (*same)[it.key()] = it.value();
    }
  }
  // Own children follow the template's, whose indexes in ref paths therefore stay the same.
  for (const Json& child : j.value("children", Json::array()))
    e->children.push_back(Build(child, depth));
  // A repeated id keeps its first object. The stored pointers stay valid because nodes live on the
  // heap.
  if (j.contains("id") && !ids_.emplace(j["id"].get<std::string>(), e.get()).second)
    Breach("duplicate id '" + j["id"].get<std::string>() + "'");
  return e;
}

const Expanded* ExpandedFile::Resolve(const std::string& path) const {
  // "car/0/1" means the object with id car, its child 0, then that one's child 1.
  std::stringstream ss(path);
  std::string part;
  std::getline(ss, part, '/');
  auto it = ids_.find(part);
  if (it == ids_.end()) return nullptr;
  const Expanded* e = it->second;
  while (std::getline(ss, part, '/')) {
    if (part.empty() || part.find_first_not_of("0123456789") != std::string::npos) return nullptr;
    size_t index = std::stoul(part);
    if (index >= e->children.size()) return nullptr;
    e = e->children[index].get();
  }
  return e;
}

void CollectNamed(const Json& j, const std::string& key, std::vector<std::string>& out) {
  if (j.is_object()) {
    // The key must stand alone: an instance with a name beside "template" is not collected, though
    // its values are still searched.
    if (j.size() == 1 && j.contains(key) && j[key].is_string()) out.push_back(j[key]);
    for (const auto& item : j.items())
      CollectNamed(item.value(), key, out);
  } else if (j.is_array()) {
    for (const Json& v : j)
      CollectNamed(v, key, out);
  }
}

}  // namespace levelbuilder
