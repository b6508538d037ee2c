#include "game/ui/panel_manager.h"

#include "game/cars/base_car.h"
#include "game/level/level_manager.h"
#include "game/progress/progress.h"
#include "game/ui/menu_state.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"

namespace stackway {
namespace {

constexpr float kLostDelay = 1;
// What the pacing restarts at once the prompt has opened.
constexpr int kRateAgain = 6;

void Show(const sw::Ref<sw::GameObject>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

bool Showing(const sw::Ref<sw::GameObject>& panel) {
  return panel && panel->activeSelf();
}

}  // namespace

void PanelManager::OnRegistered() {
  LevelManager::WinMenuDue.Add(this, &PanelManager::OnWinMenuDue);
  BaseCar::RivalFinishedFirst.Add(this, &PanelManager::OnRivalFinishedFirst);
  BaseCar::PlayerCrossedBridge.Add(this, &PanelManager::OnPlayerCrossedBridge);
}

void PanelManager::OnDestroyed() {
  LevelManager::WinMenuDue.Remove(this, &PanelManager::OnWinMenuDue);
  BaseCar::RivalFinishedFirst.Remove(this, &PanelManager::OnRivalFinishedFirst);
  BaseCar::PlayerCrossedBridge.Remove(this, &PanelManager::OnPlayerCrossedBridge);
}

void PanelManager::OnWinMenuDue() {
  if (Instance() == this) OpenLevelCompleteMenu();
}

void PanelManager::OnRivalFinishedFirst() {
  if (Instance() == this) OpenLostMenu();
}

void PanelManager::OnPlayerCrossedBridge() {
  if (Instance() == this) OpenBridgeCompleteMenu();
}

void PanelManager::OnStart() {
  finished = false;
  MenuState::Current().remainRate -= 1;
}

void PanelManager::OnFrame() {
  if (!sw::Input::backKeyDown()) return;
  if (pauseDialogPanel && pauseDialogPanel->activeSelf()) {
    ResumeGame();
  } else if (!finished && sw::Time::timeScale() != 0) {
    // Only while the level plays: over an end panel or a frozen bridge panel the key waits.
    PauseGame();
  }
}

void PanelManager::OpenLevelCompleteMenu() {
  if (finished) return;
  sw::Time::timeScale(0);
  Show(levelCompletePanel, true);
  finished = true;
}

void PanelManager::OpenLostMenu() {
  if (finished) return;
  StartRoutine(LostRoutine());
}

sw::Routine PanelManager::LostRoutine() {
  co_await sw::WaitSeconds(kLostDelay);
  Show(levelLostPanel, true);
  finished = true;
  sw::Time::timeScale(0);
}

void PanelManager::PauseGame() {
  if (sw::Time::timeScale() == 0) {
    ResumeGame();
    return;
  }
  Show(pauseDialogPanel, true);
  sw::Time::timeScale(0);
}

void PanelManager::ResumeGame() {
  sw::Time::timeScale(1);
  Show(pauseDialogPanel, false);
  Show(BridgeCompletedPanel, false);
}

bool PanelManager::OpenRate() {
  if (Progress::isRated()) return false;
  if (MenuState::Current().remainRate > 0) return false;
  Show(RateUsPanel, true);
  ResetRate();
  return true;
}

void PanelManager::ResetRate() {
  MenuState::Current().remainRate = kRateAgain;
}

void PanelManager::OpenBridgeCompleteMenu() {
  Show(BridgeCompletedPanel, true);
  sw::Time::timeScale(0);
}

void PanelManager::RestartLevel() {
  sw::Time::timeScale(1);
  sw::SceneManager::LoadScene(sw::SceneManager::activeSceneIndex());
}

bool PanelManager::AnyPanelShowing() const {
  for (const auto* panel : {&levelCompletePanel, &pauseDialogPanel, &levelLostPanel, &RateUsPanel,
                            &BridgeCompletedPanel})
    if (Showing(*panel)) return true;
  return false;
}

}  // namespace stackway
