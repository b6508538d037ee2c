// The main menu's level-skip offer beside its play button: it shows only after a lost level
// (the play button reads RETRY), and asks for the level-skip rewarded ad, whose reward skips the
// level RETRY would play and starts the one after it. Its label counts the level-skip cooldown
// down as the lost panel's skip does.
#pragma once

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"

namespace stackway {

class AdPacing;

class MenuSkipOffer final : public sw::Behaviour {
 public:
  sw::Ref<sw::GameObject> label;  // the offer or its countdown

  void OnStart() override;
  void OnFrame() override;
  // The button: the level-skip ad, or the wait message while its cooldown runs.
  void Press();
  // The reward: past the level RETRY would play.
  void Skip();

  // The main menu shows the offer now: the last level played was lost.
  [[nodiscard]] static bool Due();
  // What the label reads with `remaining` seconds of level-skip cooldown left.
  [[nodiscard]] static std::string Caption(float remaining);

  template <class Info>
  static void Describe(Info& t) {
    t.Field("label", &MenuSkipOffer::label);
    t.Method("Press", &MenuSkipOffer::Press);
  }

 private:
  sw::Ref<AdPacing> listened_;  // the pacing whose level-skip reward this offer hears
};

}  // namespace stackway
