#include "platform/engine/hook.h"

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/reflection.h"

namespace sw {

void Hook::Invoke() const {
  // Copies: an action may rebind this hook while it runs.
  auto actions = actions_;
  auto listeners = listeners_;
  for (const auto& a : actions)
    if (Component* c = a.target.get())
      if (!CallMethod(*c, a.method, a.argument))
        Debug::LogError("hook: no method '" + a.method + "' on " + c->gameObject().name());
  for (const auto& l : listeners)
    l();
}

bool Hook::AddAction(Component& target, const std::string& method, MethodArgument argument) {
  const TypeDesc* desc = TypeRegistry::Of(target);
  const MethodDesc* m = desc ? desc->FindMethod(method) : nullptr;
  if (!m || m->argumentKind != argument.index()) return false;
  actions_.push_back({Ref<Component>(&target), method, std::move(argument)});
  return true;
}

void Hook::Remap(const CloneMap& map) {
  for (auto& a : actions_)
    if (Object* clone = map.Find(a.target.rawTarget())) a.target = dynamic_cast<Component*>(clone);
}

}  // namespace sw
