// The rate button: opens the game's page in the app store and remembers that the player rated.
#pragma once

#include "platform/engine/behaviour.h"

namespace stackway {

class Rate final : public sw::Behaviour {
 public:
  void Rate_App();

  template <class Info>
  static void Describe(Info& t) {
    t.Method("Rate_App", &Rate::Rate_App);
  }
};

}  // namespace stackway
