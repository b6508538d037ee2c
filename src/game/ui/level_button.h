// One button of the level list. Its object's name is its level index ("0", "1", ...); it shows
// the level number and stays locked (lock picture shown, presses ignored) beyond the furthest
// level reached.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

namespace stackway {

class LevelButton final : public sw::Behaviour {
 public:
  sw::Ref<sw::GameObject> lockObject;
  sw::Ref<sw::Text> text;

  void OnStart() override;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("lockObject", &LevelButton::lockObject);
    t.Field("text", &LevelButton::text);
  }
};

}  // namespace stackway
