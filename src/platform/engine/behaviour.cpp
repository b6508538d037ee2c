#include "platform/engine/behaviour.h"

#include "platform/engine/engine.h"

namespace sw {

void Behaviour::StartRoutine(Routine routine) {
  Engine::current().StartRoutine(*this, std::move(routine));
}

void Behaviour::StopAllRoutines() {
  Engine::current().StopRoutines(*this);
}

void Behaviour::Invoke(std::string_view method, float delay) {
  Engine::current().InvokeLater(*this, std::string(method), delay);
}

void Behaviour::CancelInvoke() {
  Engine::current().CancelInvokes(*this);
}

bool Behaviour::IsInvoking() const {
  return Engine::current().HasInvokes(*this);
}

}  // namespace sw
