// A component is one role of a scene object. The engine calls its hooks at fixed moments of the
// frame (see engine.h for the order); every hook is a no-op unless overridden.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/engine/component_kind.h"
#include "platform/engine/object.h"
#include "platform/math/vector2.h"

namespace sw {

class GameObject;
class Transform;
class Collider;   // physics room
class Collision;  // physics room

// A press on the screen that reached a control (the UI room raises it).
struct PointerEvent {
  int pointerId = 0;
  Vector2 position;  // pixels, origin lower-left
};

class Component : public Object {
 public:
  [[nodiscard]] GameObject& gameObject() const { return *gameObject_; }
  [[nodiscard]] Transform& transform() const;

  [[nodiscard]] bool enabled() const { return enabled_; }
  void enabled(bool value);
  // Enabled and on an object that is active in the hierarchy.
  [[nodiscard]] bool isActiveAndEnabled() const;

  // The first component of type T on this component's object (this one included), or nullptr.
  template <class T>
  [[nodiscard]] T* GetComponent() const {
    for (const auto& c : Siblings())
      if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyPending_) return t;
    return nullptr;
  }

  // The concrete class's kind; set when the component is attached to an object.
  [[nodiscard]] const ComponentKind& kind() const { return *kind_; }

  // Hooks.
  virtual void OnCreate() {}
  virtual void OnStart() {}
  virtual void OnFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnContactBegin(Collision&) {}
  virtual void OnContactEnd(Collision&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnDestroyed() {}
  // Once, when this component is read as part of a template, which never goes live: it can
  // set aside what its clones will take, so the first clone made in play finds it ready.
  virtual void OnTemplateLoaded() {}

  // Lifecycle state, read by the engine.
  [[nodiscard]] bool created() const { return created_; }
  [[nodiscard]] bool started() const { return started_; }
  [[nodiscard]] bool destroyPending() const { return destroyPending_; }

 private:
  // The components of this one's object, in order.
  [[nodiscard]] std::span<const std::unique_ptr<Component>> Siblings() const;

  friend class GameObject;
  friend class ObjectFactory;
  friend class Engine;
  GameObject* gameObject_ = nullptr;
  const ComponentKind* kind_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool destroyPending_ = false;
  size_t engineIndex_ = 0;  // slot in the engine's component list
  size_t frameSlot_ = 0;    // slots in its lists of components with the hook
  size_t physicsStepSlot_ = 0;
};

// `c` as a T, or nullptr. Whether c's class is a T is found once, then read from a table.
template <class T>
[[nodiscard]] T* ComponentCast(Component* c) {
  static_assert(std::is_base_of_v<Component, T>);
  auto& answers = KindAnswers<T>::table;
  uint32_t tag = c->kind().tag;
  if (tag >= answers.size()) return dynamic_cast<T*>(c);
  int8_t& answer = answers[tag];
  if (answer == 0) answer = dynamic_cast<T*>(c) ? 1 : -1;
  return answer > 0 ? static_cast<T*>(c) : nullptr;
}

}  // namespace sw
