// Editor-bound hooks: a list of actions (a component and one of its described methods, bound in
// scene data) invoked without arguments, plus listeners added at run time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"

namespace sw {

class CloneMap;

class Hook {
 public:
  Hook() = default;
  // Copies keep the bound actions only: run-time listeners belong to whoever added them.
  Hook(const Hook& other) : actions_(other.actions_) {}
  Hook& operator=(const Hook& other) {
    actions_ = other.actions_;
    listeners_.clear();
    return *this;
  }

  // Calls every bound action whose target is alive, then every listener, in order.
  void Invoke() const;
  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  // Binds `method` (a described method of the target's type); false when there is no such method.
  bool AddAction(Component& target, const std::string& method);
  size_t actionCount() const { return actions_.size(); }
  size_t listenerCount() const { return listeners_.size(); }

  void Remap(const CloneMap& map);

 private:
  struct Action {
    Ref<Component> target;
    std::string method;
  };
  std::vector<Action> actions_;
  std::vector<std::function<void()>> listeners_;
};

}  // namespace sw
