// The level list's answer to a tap on a locked level: for a few seconds a line under the grid
// says which level to win to open it. A later tap replaces the line and its time.
#pragma once

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"

namespace stackway {

class LockedLevelNote final : public sw::Behaviour {
 public:
  static constexpr float kShownFor = 2.5f;  // seconds

  sw::Ref<sw::GameObject> label;  // hidden at first; carries the line's text below it

  // Says how to open level index `level` (0-based), which is beyond the furthest one reached.
  void Show(int level);
  void Hide();

  // The line for locked level index `level`: winning the level before it opens it.
  [[nodiscard]] static std::string Line(int level);

  template <class Info>
  static void Describe(Info& t) {
    t.Field("label", &LockedLevelNote::label);
    t.Method("Hide", &LockedLevelNote::Hide);
  }
};

}  // namespace stackway
