#include "game/ui/panel_manager.h"

#include "platform/engine/time.h"

namespace stackway {

namespace {
constexpr float kLostDelay = 1;

void Show(const sw::Ref<sw::GameObject>& panel) {
  if (panel) panel->SetActive(true);
}
}  // namespace

void PanelManager::OnStart() {
  finished = false;
}

void PanelManager::OpenLevelCompleteMenu() {
  if (finished) return;
  sw::Time::timeScale(0);
  Show(levelCompletePanel);
  finished = true;
}

void PanelManager::OpenLostMenu() {
  if (finished) return;
  StartRoutine(LostRoutine());
}

sw::Routine PanelManager::LostRoutine() {
  // Game time: the wait stands still while a panel holds the scale at 0.
  co_await sw::WaitSeconds(kLostDelay);
  Show(levelLostPanel);
  finished = true;
  sw::Time::timeScale(0);
}

void PanelManager::OpenBridgeCompleteMenu() {
  Show(BridgeCompletedPanel);
  sw::Time::timeScale(0);
}

}  // namespace stackway
