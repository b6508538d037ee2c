/*
 * Calls a hook's bound actions by method name through the type descriptions, then its listeners.
 * Invoke counts the calls in progress, and the functions that edit the lists get them from
 * Changing, which reads that count first.
 */
#include "platform/engine/hook.h"

#include <fmt/format.h>
#include <span>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/reflection.h"

namespace sw {

void Hook::Invoke() const {
  // Spans over the lists' elements: a change during the call moves the lists aside whole, so the
  // elements stay where the spans point.
  std::span<const Action> actions = bound_.actions;
  std::span<const std::function<void()>> listeners = bound_.listeners;
  // Leaving by an exception also lowers the count. With one nested call it goes 1, 2, 1, 0, and
  // only the last step frees the lists.
  struct Calling {
    const Hook& hook;
    explicit Calling(const Hook& h) : hook(h) { ++hook.calling_; }
    ~Calling() {
      if (--hook.calling_ == 0) hook.setAside_.clear();
    }
  } calling(*this);
  for (const auto& a : actions)
    if (Component* c = a.target.get())
      if (!CallMethod(*c, a.method, a.argument))
        Debug::LogError(
            fmt::format("hook: no method '{}' on {}", a.method, c->gameObject().name()));
  for (const auto& l : listeners)
    l();
}

Hook::Lists& Hook::Changing() {
  if (calling_ > 0) {
    setAside_.push_back(std::move(bound_));
    bound_ = setAside_.back();
  }
  return bound_;
}

bool Hook::AddAction(Component& target, const std::string& method, MethodArgument argument) {
  const TypeDesc* desc = TypeRegistry::Of(target);
  const MethodDesc* m = desc ? desc->FindMethod(method) : nullptr;
  if (!m || m->argumentKind != argument.index()) return false;
  Changing().actions.push_back({Ref<Component>(&target), method, std::move(argument)});
  return true;
}

void Hook::Remap(const CloneMap& map) {
  // A target outside the cloned tree has no entry in the map, so the action keeps its original
  // target.
  for (auto& a : Changing().actions)
    if (Object* clone = map.Find(a.target.rawTarget())) a.target = dynamic_cast<Component*>(clone);
}

}  // namespace sw
