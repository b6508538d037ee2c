// Reacts to the phone's back key (Escape on the desktop). With only `escapeAction` bound it runs
// that on every press; with `returnAction` bound too it alternates, running `returnAction` when
// `isActive` is set and `escapeAction` when not, flipping `isActive` each time (open a panel,
// close it again).
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/hook.h"

namespace stackway {

class Escape final : public sw::Behaviour {
 public:
  bool isActive = false;
  sw::Hook escapeAction;
  sw::Hook returnAction;

  void OnFrame() override;
  void ExitTheGame();

  template <class Info>
  static void Describe(Info& t) {
    t.Field("isactive", &Escape::isActive);
    t.Field("escapeAction", &Escape::escapeAction);
    t.Field("returnAction", &Escape::returnAction);
    t.Method("ExitTheGame", &Escape::ExitTheGame);
  }
};

}  // namespace stackway
