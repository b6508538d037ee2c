// Base of a component that survives scene loads and refuses duplicates: the first T created
// stays for the run; a later T removes its own component (its scene object stays) as long as
// the first one is alive.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

namespace stackway {

template <class T>
class SingletonScriptDontDestroy : public sw::Behaviour {
 public:
  static T* Instance() { return ins.get(); }

  // Closed so that a derived class cannot skip the duplicate check; see OnRegistered.
  void OnCreate() final {
    if (ins && ins.get() != this) {
      sw::Destroy(this);
      return;
    }
    ins = static_cast<T*>(this);
    sw::DontDestroyOnLoad(&gameObject());
    OnRegistered();
  }

 protected:
  // Runs on creation of the component that became the instance; never on a duplicate.
  virtual void OnRegistered() {}

 private:
  static inline sw::Ref<T> ins;
};

}  // namespace stackway
