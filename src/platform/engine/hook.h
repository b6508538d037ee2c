// Editor-bound hooks: a list of actions (a component, one of its described methods and the
// constant argument that method takes, if any, bound in scene data) invoked without arguments,
// plus listeners added at run time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/reflection.h"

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
  // Binds `method` (a described method of the target's type) with the argument it is called
  // with; false when there is no such method or it takes another kind of argument.
  bool AddAction(Component& target, const std::string& method, MethodArgument argument = {});
  [[nodiscard]] size_t actionCount() const { return actions_.size(); }
  [[nodiscard]] size_t listenerCount() const { return listeners_.size(); }

  void Remap(const CloneMap& map);

 private:
  struct Action {
    Ref<Component> target;
    std::string method;
    MethodArgument argument;
  };
  std::vector<Action> actions_;
  std::vector<std::function<void()>> listeners_;
};

}  // namespace sw
