// A component is one role of a scene object. The engine calls its hooks at fixed moments of the
// frame (see engine.h for the order); every hook is a no-op unless overridden.
#pragma once

#include <vector>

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
    for (Component* c : Siblings())
      if (auto* t = dynamic_cast<T*>(c); t && !c->destroyPending_) return t;
    return nullptr;
  }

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

  // Lifecycle state, read by the engine.
  [[nodiscard]] bool created() const { return created_; }
  [[nodiscard]] bool started() const { return started_; }
  [[nodiscard]] bool destroyPending() const { return destroyPending_; }

 private:
  // The components of this one's object, in order (a copy: hooks may add or remove).
  [[nodiscard]] std::vector<Component*> Siblings() const;

  friend class GameObject;
  friend class ObjectFactory;
  friend class Engine;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool destroyPending_ = false;
  size_t engineIndex_ = 0;  // slot in the engine's component list
};

}  // namespace sw
