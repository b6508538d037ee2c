/*
 * Moves the stored progress and the menu's state past one level, then loads the scene that
 * follows, with the state written first so that it is in place when that scene starts.
 */
#include "game/ui/level_skip.h"

#include <string>

#include "game/analytics/firebase_log_sender.h"
#include "game/progress/progress.h"
#include "game/ui/level_numbers.h"
#include "game/ui/menu_state.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"

namespace stackway {

void SkipPastLevel(int level) {
  MenuState& menu = MenuState::Current();
  int number = level + 1;
  if (number > Progress::LastLevel()) {
    Progress::LastLevel(number);
    menu.valueLevel = -1;
  } else {
    menu.valueLevel = number;
  }
  menu.playLabel = {PlayLabel::kNext, true};
  sw::Time::timeScale(1);  // a panel may have held the game
  // With 10 levels, skipping index 9 gives 10, which no level scene bears.
  if (number >= LevelCount()) {
    sw::SceneManager::LoadScene("Levels");
    return;
  }
  FirebaseLogSender::LogSend(FirebaseLogSender::LevelEvent(number, "Start"));
  sw::SceneManager::LoadScene(std::to_string(number));
}

}  // namespace stackway
