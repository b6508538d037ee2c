// Base of a component of which one lives in the current scene: each T stores itself when it is
// created, so the most recently created T wins. Nothing clears the slot when the component is
// destroyed; the next scene's T replaces the stale reference, which reads empty meanwhile.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"

namespace stackway {

template <class T>
class SingletonScript : public sw::Behaviour {
 public:
  // The last T created in this run, or nullptr before any or once it has been destroyed.
  static T* Instance() { return ins.get(); }

  // Registration must not be skipped by a derived class, so the hook is closed here and
  // derived classes get OnRegistered instead.
  void OnCreate() final {
    ins = static_cast<T*>(this);
    OnRegistered();
  }

 protected:
  // Runs on creation, right after this component became the instance.
  virtual void OnRegistered() {}

 private:
  static inline sw::Ref<T> ins;
};

}  // namespace stackway
