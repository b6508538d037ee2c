// Generated objects with their template instances expanded, the way the engine's loader builds
// them: the template's tree, root fields and same-type component fields overridden, extra
// children appended. The validator walks these trees.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "json_style.h"

namespace levelbuilder {

struct Expanded {
  std::string name, tag = "Untagged", layer = "Default";
  bool active = true;
  std::vector<Json> components;
  std::vector<std::unique_ptr<Expanded>> children;

  const Json* Component(const std::string& type) const;
};

// One file's objects, its ids and what went wrong while expanding it.
class ExpandedFile {
 public:
  ExpandedFile(const std::map<std::string, Json>& templates, std::vector<std::string>& breaches,
               std::string label);

  Expanded* Add(const Json& object);
  // The object an {"ref": path} names, or nullptr.
  const Expanded* Resolve(const std::string& path) const;
  const std::vector<std::unique_ptr<Expanded>>& roots() const { return roots_; }
  void Breach(const std::string& what) const;

 private:
  std::unique_ptr<Expanded> Build(const Json& object, int depth);

  const std::map<std::string, Json>& templates_;
  std::vector<std::string>& breaches_;
  std::string label_;
  std::vector<std::unique_ptr<Expanded>> roots_;
  std::map<std::string, const Expanded*> ids_;
};

// A component entry's type: under "component" for types with a field called "type".
std::string ComponentType(const Json& component);

// Every {"key": name} value anywhere inside `j`, for key "ref", "template" or "asset".
void CollectNamed(const Json& j, const std::string& key, std::vector<std::string>& out);

}  // namespace levelbuilder
