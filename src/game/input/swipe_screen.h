// The swipe hint over the first level: it hides itself at the first touch-down after it
// started, or 5.5 seconds of game time after it started, whichever comes first.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"

namespace stackway {

class SwipeScreen final : public sw::Behaviour {
 public:
  void OnStart() override;

  void OnTouchDown();
  void DeActive();

  template <class Info>
  static void Describe(Info& t) {
    t.Method("DeActive", &SwipeScreen::DeActive);
  }

 private:
  sw::Connection touchDown_;
};

}  // namespace stackway
