/*
 * Works out each frame whether the stick is wanted and writes its enabled state only when that
 * differs.
 */
#include "game/ui/joystick_gate.h"

#include "game/cars/cars_context.h"
#include "game/cars/finish_script.h"
#include "game/ui/panel_manager.h"
#include "game/ui/ui_context.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace stackway {

void JoystickGate::OnStart() {
  stick = GetComponent<sw::Joystick>();
  ui_ = &sw::SceneService<UiContext>();
  cars_ = &sw::SceneService<CarsContext>();
  // Applied at once, so the stick is right before its first frame; this needs both contexts set
  // above.
  OnFrame();
}

void JoystickGate::OnFrame() {
  sw::Joystick* s = stick.get();
  if (!s) return;
  bool wanted = !StickUnwanted();
  if (s->enabled() != wanted) s->enabled(wanted);
}

bool JoystickGate::StickUnwanted() const {
  // A missing panel manager or finish script counts as no objection.
  if (const PanelManager* panels = ui_->panels.get(); panels && panels->AnyPanelShowing())
    return true;
  const FinishScript* finish = cars_->finish.get();
  return finish && finish->Running();
}

}  // namespace stackway
