/*
 * Turns level and car events, the back key and a move to the background into panels shown and a
 * game-time scale of 0 or 1. OnCreate puts this instance into UiContext before it connects the
 * handlers, and each handler asks IsTheScenes first. The pause logic reads the scale itself as its
 * state, so a panel that stops play has to set it to 0, and ResumeGame sets it back to 1.
 */
#include "game/ui/panel_manager.h"

#include "game/cars/cars_context.h"
#include "game/level/level_context.h"
#include "game/progress/progress.h"
#include "game/ui/menu_state.h"
#include "game/ui/ui_context.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"

namespace stackway {
namespace {

constexpr float kLostDelay = 1;
// What the pacing restarts at once the prompt has opened.
constexpr int kRateAgain = 6;

// A panel the scene left unset is skipped, so callers still change the scale and flags without it.
void Show(const sw::Ref<sw::GameObject>& panel, bool shown) {
  if (panel) panel->SetActive(shown);
}

bool Showing(const sw::Ref<sw::GameObject>& panel) {
  return panel && panel->activeSelf();
}

}  // namespace

void PanelManager::OnCreate() {
  sw::SceneService<UiContext>().panels = this;
  winMenuDue_ =
      sw::SceneService<LevelContext>().winMenuDue.Connect(this, &PanelManager::OnWinMenuDue);
  CarsContext& cars = sw::SceneService<CarsContext>();
  rivalFinishedFirst_ = cars.rivalFinishedFirst.Connect(this, &PanelManager::OnRivalFinishedFirst);
  playerCrossedBridge_ =
      cars.playerCrossedBridge.Connect(this, &PanelManager::OnPlayerCrossedBridge);
}

// A later instance overwrites the entry in UiContext; the earlier one stays connected but ignores
// its events.
bool PanelManager::IsTheScenes() const {
  return sw::SceneService<UiContext>().panels.get() == this;
}

void PanelManager::OnWinMenuDue() {
  if (IsTheScenes()) OpenLevelCompleteMenu();
}

void PanelManager::OnRivalFinishedFirst() {
  if (IsTheScenes()) OpenLostMenu();
}

void PanelManager::OnPlayerCrossedBridge() {
  if (IsTheScenes()) OpenBridgeCompleteMenu();
}

void PanelManager::OnStart() {
  finished = false;
  // Counts one level start towards the rating prompt. After a reset to 6, five starts leave 1 and
  // OpenRate still refuses; the sixth leaves 0 and the prompt is due.
  MenuState::Current().remainRate -= 1;
}

void PanelManager::OnFrame() {
  // Gone to the background, the level waits on the pause menu instead of racing on unseen.
  if (sw::Input::wentToBackground() && !finished && sw::Time::timeScale() != 0) PauseGame();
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
  // This wait runs on game time, so the scale may drop to 0 only after it.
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
  // The bridge panel freezes play too and has no closing method of its own, so resuming hides
  // both.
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
  // An end panel leaves the scale at 0; without this the level would load frozen.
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
