// A reference to an editor-bound hook that lives in a component, the way the reward hook in force
// is handed from the rewarded-ad buttons to the ad manager and on to the adapters. It reads empty
// once that component is destroyed, so a reward that arrives after its screen was left pays
// nothing instead of reaching into a dead scene.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/hook.h"
#include "platform/engine/object.h"

namespace stackway {

class HookRef {
 public:
  HookRef() = default;
  HookRef(sw::Component& owner, sw::Hook& hook) : owner_(&owner), hook_(&hook) {}

  // The hook, or nullptr when none was set or its component is gone.
  sw::Hook* get() const { return owner_ ? hook_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  // True when a hook was set, whether or not its component is still alive.
  bool wasSet() const { return owner_.wasSet(); }

  friend bool operator==(const HookRef& a, const HookRef& b) { return a.get() == b.get(); }

 private:
  sw::Ref<sw::Component> owner_;
  sw::Hook* hook_ = nullptr;
};

}  // namespace stackway
