// The level-failed panel's skip offer: pressing it asks for the level-skip rewarded ad, whose
// reward moves the panel's flow on to the next level. While the level-skip cooldown runs, its
// label counts the whole seconds down, and a press shows the wait message instead of an ad.
#pragma once

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"

namespace sw {
class Text;
}

namespace stackway {

class AdsState;
class LevelComplete;

class SkipLevelButton final : public sw::Behaviour {
 public:
  // The lost panel's flow that the reward moves on.
  sw::Ref<sw::GameObject> flow;
  // The label that shows the offer or its countdown.
  sw::Ref<sw::GameObject> label;

  void OnStart() override;
  void OnFrame() override;
  // The button: the level-skip ad, or the wait message while its cooldown runs.
  void Press();

  // What the label reads with `remaining` seconds of cooldown left.
  static std::string Caption(float remaining);

  template <class Info>
  static void Describe(Info& t) {
    t.Field("flow", &SkipLevelButton::flow);
    t.Field("label", &SkipLevelButton::label);
    t.Method("Press", &SkipLevelButton::Press);
  }

 private:
  AdsState* ads_ = nullptr;  // the engine's, taken at start
};

}  // namespace stackway
