// The level scene's overlay panels: level complete, level lost, pause, bridge completed and the
// rating prompt. Opening a panel shows its object; every panel that stops play freezes the
// game-time scale at 0 and resuming sets it back to 1. Only one end panel (complete or lost)
// opens per level, and the rating prompt is paced across the levels of one app run (the pacing
// is MenuState's remainRate). The back key
// opens the pause menu while the level plays and, with the pause menu up, resumes; the game
// going to the background (its window or page, Input::wentToBackground) opens it while the
// level plays.
#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"

namespace stackway {

// Becomes the scene's panels (UiContext) when created, and listens from then on to the level's
// and the cars' events that open panels.
class PanelManager final : public sw::Behaviour {
 public:
  // An end panel has opened in this level.
  bool finished = false;

  sw::Ref<sw::GameObject> levelCompletePanel;
  sw::Ref<sw::GameObject> pauseDialogPanel;
  sw::Ref<sw::GameObject> levelLostPanel;
  sw::Ref<sw::GameObject> RateUsPanel;
  sw::Ref<sw::GameObject> BridgeCompletedPanel;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void OpenLevelCompleteMenu();
  // One second of game time later (the wait stands still while the game is frozen), unless an
  // end panel had opened before the call.
  void OpenLostMenu();
  // At game-time scale 0 this resumes instead.
  void PauseGame();
  void ResumeGame();
  // Opens the rating prompt when it is due; true when it did. The scale is left alone.
  bool OpenRate();
  void ResetRate();
  // Not gated by `finished`.
  void OpenBridgeCompleteMenu();
  // Unfreezes the game, then loads the active scene again.
  void RestartLevel();
  // One of the panels above is up.
  bool AnyPanelShowing() const;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("levelCompletePanel", &PanelManager::levelCompletePanel);
    t.Field("pauseDialogPanel", &PanelManager::pauseDialogPanel);
    t.Field("levelLostPanel", &PanelManager::levelLostPanel);
    t.Field("RateUsPanel", &PanelManager::RateUsPanel);
    t.Field("BridgeCompletedPanel", &PanelManager::BridgeCompletedPanel);
    t.Method("OpenLevelCompleteMenu", &PanelManager::OpenLevelCompleteMenu);
    t.Method("OpenLostMenu", &PanelManager::OpenLostMenu);
    t.Method("PauseGame", &PanelManager::PauseGame);
    t.Method("ResumeGame", &PanelManager::ResumeGame);
    t.Method("ResetRate", &PanelManager::ResetRate);
    t.Method("OpenBridgeCompleteMenu", &PanelManager::OpenBridgeCompleteMenu);
    t.Method("RestartLevel", &PanelManager::RestartLevel);
  }

 private:
  sw::Routine LostRoutine();
  // The handlers of those events: only the scene's instance opens its panels.
  void OnWinMenuDue();
  void OnRivalFinishedFirst();
  void OnPlayerCrossedBridge();
  [[nodiscard]] bool IsTheScenes() const;

  sw::Connection winMenuDue_;
  sw::Connection rivalFinishedFirst_;
  sw::Connection playerCrossedBridge_;
};

}  // namespace stackway
