// The coins a level earned, on its complete panel: counted up from 0 in real time (the panel
// holds the game at time scale 0), done well before the level-end flow leads on.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"

namespace stackway {

class EarnedCoins final : public sw::Behaviour {
 public:
  static constexpr float kCountUpSeconds = 0.6f;

  sw::Ref<sw::Text> label;  // shows "+<coins>"

  void OnStart() override;
  void OnFrame() override;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("label", &EarnedCoins::label);
  }

 private:
  void Show(int coins);

  int earned_ = 0;
  int shown_ = -1;
  float elapsed_ = 0;
};

}  // namespace stackway
