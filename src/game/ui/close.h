// A close button's action: hides its own panel (the object this component is on).
#pragma once

#include "platform/engine/behaviour.h"

namespace stackway {

class Close final : public sw::Behaviour {
 public:
  void Closed();

  template <class Info>
  static void Describe(Info& t) {
    t.Method("Closed", &Close::Closed);
  }
};

}  // namespace stackway
