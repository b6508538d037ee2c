// Internal: the engine's object bookkeeping, for the engine room's own files (objects,
// components, behaviours, the loader, the factory, the resource caches). Nothing outside
// src/platform/engine includes this: it is INTERNAL to sw_engine, so the build refuses it
// elsewhere (docs/rooms.md).
#pragma once

#include <string>
#include <utility>

#include "platform/engine/engine.h"

namespace sw {

struct EngineInternals {
  static GameObject* NewObject(Engine& e, std::string name, bool isTemplate) {
    return e.NewObject(std::move(name), isTemplate);
  }
  static void Activate(Engine& e, GameObject& root) { e.Activate(root); }
  static void DestroyLater(Engine& e, Object& object, float delay) {
    e.DestroyLater(object, delay);
  }
  static void StartRoutine(Engine& e, Behaviour& owner, Routine routine) {
    e.StartRoutine(owner, std::move(routine));
  }
  static void StopRoutines(Engine& e, const Component& owner) { e.StopRoutines(owner); }
  static void InvokeLater(Engine& e, Component& target, std::string method, float delay) {
    e.InvokeLater(target, std::move(method), delay);
  }
  static void CancelInvokes(Engine& e, const Component& target) { e.CancelInvokes(target); }
  [[nodiscard]] static bool HasInvokes(const Engine& e, const Component& target) {
    return e.HasInvokes(target);
  }
  static void QueueStart(Engine& e, Component& c) { e.QueueStart(c); }
  static void RegisterComponent(Engine& e, Component& c) { e.RegisterComponent(c); }
  static Engine::Caches& Caches(Engine& e) { return e.caches(); }
};

}  // namespace sw
