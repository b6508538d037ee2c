/*
 * Gathers what a chain of setter calls sets and turns it into one JSON object. Setters return the
 * node itself, and children are held by value, so a tree is a set of nested copies that Build
 * walks depth first without changing it.
 */
#include "node.h"

namespace levelbuilder {

Node Node::Instance(std::string templateName, std::string name) {
  Node n(std::move(name));
  n.template_ = std::move(templateName);
  return n;
}

Node& Node::Add(Json component) {
  components_.push_back(std::move(component));
  return *this;
}

Node& Node::Child(Node child) {
  // The tree keeps the child as it is now; changing the caller's node later has no effect here.
  children_.push_back(std::move(child));
  return *this;
}

Json Node::Build() const {
  Json j = Json::object();
  if (id_) j["id"] = *id_;
  if (template_) j["template"] = *template_;
  if (!name_.empty()) j["name"] = name_;
  if (tag_) j["tag"] = *tag_;
  if (layer_) j["layer"] = *layer_;
  if (active_) j["active"] = *active_;
  // A plain object leaves defaults out; an instance writes what it sets, since it overrides.
  bool instance = template_.has_value();
  // At({0, 0, 0}) writes nothing for a plain object but [0, 0, 0] for an instance.
  if (position_ && (instance || !(*position_ == V3{}))) j["position"] = ToJson(*position_);
  if (rotation_ && (instance || !(*rotation_ == V3{}))) j["rotation"] = ToJson(*rotation_);
  if (scale_ && (instance || !(*scale_ == V3{1, 1, 1}))) j["scale"] = ToJson(*scale_);
  if (!components_.empty()) j["components"] = components_;
  if (!children_.empty()) {
    Json kids = Json::array();
    for (const Node& c : children_)
      kids.push_back(c.Build());
    j["children"] = std::move(kids);
  }
  return j;
}

Json Ref(const std::string& path) {
  return Json{{"ref", path}};
}
Json TemplateRef(const std::string& name) {
  return Json{{"template", name}};
}
Json AssetRef(const std::string& name) {
  return Json{{"asset", name}};
}

}  // namespace levelbuilder
