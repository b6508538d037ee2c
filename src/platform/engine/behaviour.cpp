/*
 * Forwards routines and delayed calls to the current engine with this component as their owner, so
 * a Behaviour keeps no timers itself.
 */
#include "platform/engine/behaviour.h"

#include "platform/engine/engine.h"
#include "platform/engine/engine_internals.h"

namespace sw {

void Behaviour::StartRoutine(Routine routine) {
  EngineInternals::StartRoutine(Engine::current(), *this, std::move(routine));
}

void Behaviour::StopAllRoutines() {
  EngineInternals::StopRoutines(Engine::current(), *this);
}

void Behaviour::Invoke(std::string_view method, float delay) {
  // The name is copied into a string of its own before it is handed on.
  EngineInternals::InvokeLater(Engine::current(), *this, std::string(method), delay);
}

void Behaviour::CancelInvoke() {
  EngineInternals::CancelInvokes(Engine::current(), *this);
}

bool Behaviour::IsInvoking() const {
  return EngineInternals::HasInvokes(Engine::current(), *this);
}

}  // namespace sw
