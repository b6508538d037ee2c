// One scene object (or template instance) as the content format writes it. Keys are emitted in
// a fixed order, whatever order the builder sets them in.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "json_style.h"
#include "vec3.h"

namespace levelbuilder {

class Node {
 public:
  explicit Node(std::string name) : name_(std::move(name)) {}
  // An instance of content/templates/<name>.json; its name stays the template's unless set.
  static Node Instance(std::string templateName, std::string name = "");

  Node& Id(std::string id) { return Set(id_, std::move(id)); }
  Node& Tag(std::string tag) { return Set(tag_, std::move(tag)); }
  Node& Layer(std::string layer) { return Set(layer_, std::move(layer)); }
  Node& Active(bool active) { return Set(active_, active); }
  Node& At(V3 position) { return Set(position_, position); }
  Node& Rot(V3 euler) { return Set(rotation_, euler); }
  Node& Scale(V3 scale) { return Set(scale_, scale); }
  Node& Add(Json component);
  Node& Child(Node child);

  const std::string& name() const { return name_; }
  Json Build() const;

 private:
  template <class T, class V>
  Node& Set(std::optional<T>& slot, V value) {
    slot = std::move(value);
    return *this;
  }

  std::string name_;
  std::optional<std::string> template_, id_, tag_, layer_;
  std::optional<bool> active_;
  std::optional<V3> position_, rotation_, scale_;
  std::vector<Json> components_;
  std::vector<Node> children_;
};

// Field values that point elsewhere.
Json Ref(const std::string& path);
Json TemplateRef(const std::string& name);
Json AssetRef(const std::string& name);

}  // namespace levelbuilder
