// The level's overlay panels that play reaches: level complete, level lost and bridge crossed.
// Opening a panel shows its object; the end panels and the bridge panel freeze the game-time
// scale at 0, and only one end panel opens per level.
#pragma once

#include "game/core/singleton_script.h"
#include "platform/engine/game_object.h"

namespace stackway {

class PanelManager final : public SingletonScript<PanelManager> {
 public:
  // An end panel (complete or lost) has opened in the current level.
  static inline bool finished = false;

  sw::Ref<sw::GameObject> levelCompletePanel;
  sw::Ref<sw::GameObject> levelLostPanel;
  sw::Ref<sw::GameObject> BridgeCompletedPanel;

  void OpenLevelCompleteMenu();
  // One second of game time later, unless an end panel opened before the call.
  void OpenLostMenu();
  // Not gated by `finished`.
  void OpenBridgeCompleteMenu();

  void OnStart() override;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("levelCompletePanel", &PanelManager::levelCompletePanel);
    t.Field("levelLostPanel", &PanelManager::levelLostPanel);
    t.Field("BridgeCompletedPanel", &PanelManager::BridgeCompletedPanel);
    t.Method("OpenLevelCompleteMenu", &PanelManager::OpenLevelCompleteMenu);
    t.Method("OpenLostMenu", &PanelManager::OpenLostMenu);
    t.Method("OpenBridgeCompleteMenu", &PanelManager::OpenBridgeCompleteMenu);
  }

 private:
  sw::Routine LostRoutine();
};

}  // namespace stackway
