// Internal: building object trees outside the frame (the loader) and cloning them.
#pragma once

#include <memory>
#include <string>

#include "platform/engine/game_object.h"

namespace sw {

class ObjectFactory {
 public:
  // A copy of `original`'s tree that is not yet live (no hooks ran); references inside the tree
  // point into the copy. `asTemplate` makes the copy part of a template.
  static GameObject* CloneTree(const GameObject& original, bool asTemplate);
  // Links `child` under `parent` keeping its local pose, without hooks (trees not yet live).
  static void Link(GameObject& child, GameObject& parent);
  static void SetActiveSelf(GameObject& go, bool active) {
    go.activeSelf_ = active;
    go.RefreshActivity();
  }
  static void SetEnabled(Component& c, bool enabled) { c.enabled_ = enabled; }
};

}  // namespace sw
