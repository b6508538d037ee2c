// The rate button: opens the game's page in the app store and remembers that the player rated.
// Where no app can open that page (a desktop has no store app), `noStoreMessage` says so on the
// screen for a few seconds instead of the button seeming to do nothing. `afterRate` then runs
// (at once when the store opened): the rating prompt goes on with the level's end there.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/hook.h"
#include "platform/engine/routine.h"

namespace stackway {

class Rate final : public sw::Behaviour {
 public:
  static constexpr float kMessageSeconds = 2.5f;  // real time: the prompt holds the game still

  sw::Ref<sw::GameObject> noStoreMessage;  // hidden until needed; optional
  sw::Hook afterRate;

  void RateApp();

  template <class Info>
  static void Describe(Info& t) {
    t.Field("noStoreMessage", &Rate::noStoreMessage);
    t.Field("afterRate", &Rate::afterRate);
    t.Method("Rate_App", &Rate::RateApp);
  }

 private:
  sw::Routine TellNoStore();
};

}  // namespace stackway
