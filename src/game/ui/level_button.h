// One button of the level list. Its object's name is its level index ("0", "1", ...); it shows
// the level number and stays locked (lock picture shown, presses ignored) beyond the furthest
// level reached; a tap on the lock has `lockedNote` say which level opens it. The levels already
// beaten show `doneObject` (a tick); the furthest one, the level Play starts, shows
// `currentObject` and takes `currentColor`, so the three kinds differ at a glance.
#pragma once

#include "game/ui/locked_level_note.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/math/color.h"
#include "platform/ui/text.h"

namespace stackway {

class LevelButton final : public sw::Behaviour {
 public:
  sw::Ref<sw::GameObject> lockObject;
  sw::Ref<sw::Text> text;
  sw::Ref<sw::GameObject> doneObject;     // optional
  sw::Ref<sw::GameObject> currentObject;  // optional
  sw::Color currentColor{1, 0.69f, 0.13f, 1};
  sw::Ref<LockedLevelNote> lockedNote;  // optional

  void OnStart() override;
  // The lock's button: the note says which level opens this one.
  void ExplainLock();

  template <class Info>
  static void Describe(Info& t) {
    t.Field("lockObject", &LevelButton::lockObject);
    t.Field("text", &LevelButton::text);
    t.Field("doneObject", &LevelButton::doneObject);
    t.Field("currentObject", &LevelButton::currentObject);
    t.Field("currentColor", &LevelButton::currentColor);
    t.Field("lockedNote", &LevelButton::lockedNote);
    t.Method("ExplainLock", &LevelButton::ExplainLock);
  }
};

}  // namespace stackway
