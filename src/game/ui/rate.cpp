#include "game/ui/rate.h"

#include <string>

#include "game/progress/progress.h"
#include "platform/sdk/application.h"

namespace stackway {

void Rate::RateApp() {
  if (noStoreMessage && noStoreMessage->activeSelf()) return;  // still saying so
  bool opened = sw::Application::OpenURL("market://details?id=" + sw::Application::identifier());
  // Stored even when no store opened, so PanelManager::OpenRate returns false from here on.
  Progress::isRated(true);
  if (opened || !noStoreMessage) {
    afterRate.Invoke();
    return;
  }
  StartRoutine(TellNoStore());
}

sw::Routine Rate::TellNoStore() {
  noStoreMessage->SetActive(true);
  // Real time, since a wait on game time would never end at scale 0.
  co_await sw::WaitRealSeconds(kMessageSeconds);
  // The message object may have gone during the wait.
  if (noStoreMessage) noStoreMessage->SetActive(false);
  afterRate.Invoke();
}

}  // namespace stackway
