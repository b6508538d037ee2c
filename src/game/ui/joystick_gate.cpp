/*
 * Asks the panel manager and the finish script every frame whether the stick may show; when either
 * has no instance, it gives no reason to hide it.
 */
#include "game/ui/joystick_gate.h"

#include "game/cars/finish_script.h"
#include "game/ui/panel_manager.h"
#include "platform/engine/game_object.h"

namespace stackway {

void JoystickGate::OnStart() {
  stick = GetComponent<sw::Joystick>();
  OnFrame();
}

void JoystickGate::OnFrame() {
  sw::Joystick* s = stick.get();
  if (!s) return;
  bool wanted = !StickUnwanted();
  // Written only on a change, so the stick is not switched again every frame.
  if (s->enabled() != wanted) s->enabled(wanted);
}

bool JoystickGate::StickUnwanted() {
  if (const PanelManager* panels = PanelManager::Instance(); panels && panels->AnyPanelShowing())
    return true;
  const FinishScript* finish = FinishScript::Instance();
  return finish && finish->Running();
}

}  // namespace stackway
