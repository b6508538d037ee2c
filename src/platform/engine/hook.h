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
  Hook(const Hook& other) { bound_.actions = other.bound_.actions; }
  Hook& operator=(const Hook& other) {
    std::vector<Action> actions = other.bound_.actions;
    Lists& lists = Changing();
    lists.actions = std::move(actions);
    lists.listeners.clear();
    return *this;
  }

  // Calls every bound action whose target is alive, then every listener, in order, as they were
  // when the call began: a change made meanwhile (an action rebinding its own hook) counts from
  // the next call.
  void Invoke() const;
  void AddListener(std::function<void()> listener) {
    Changing().listeners.push_back(std::move(listener));
  }
  void RemoveAllListeners() { Changing().listeners.clear(); }
  // Binds `method` (a described method of the target's type) with the argument it is called
  // with; false when there is no such method or it takes another kind of argument.
  bool AddAction(Component& target, const std::string& method, MethodArgument argument = {});
  [[nodiscard]] size_t actionCount() const { return bound_.actions.size(); }
  [[nodiscard]] size_t listenerCount() const { return bound_.listeners.size(); }

  void Remap(const CloneMap& map);

 private:
  struct Action {
    Ref<Component> target;
    std::string method;
    MethodArgument argument;
  };
  struct Lists {
    std::vector<Action> actions;
    std::vector<std::function<void()>> listeners;
  };
  // The lists, ready to be changed. A call going on reads them where they are, so they are set
  // aside first (kept until the outermost call ends) and the change is made to a copy: only a
  // change during a call costs a copy, not every call.
  Lists& Changing();

  Lists bound_;
  mutable int calling_ = 0;  // calls going on, nested ones included
  mutable std::vector<Lists> setAside_;
};

}  // namespace sw
