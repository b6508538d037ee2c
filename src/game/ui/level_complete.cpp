/*
 * Carries a finished level from its end panel to the next scene. OnStart runs GetCar, which stores
 * the progress and sets `id`; WayOn then picks the road by `id` and the level count. The timed
 * roads are coroutines that end in a scene load, while the button methods join the flow at a later
 * step, restart it or load a scene themselves. `wayOn_` tells whether a road was started,
 * `leaving_` bars the skip and a second RETRY, and MenuState takes the outcome across the load.
 */
#include "game/ui/level_complete.h"

#include <optional>

#include "game/ads/ad_pacing.h"
#include "game/ads/ads_state.h"
#include "game/analytics/firebase_log_sender.h"
#include "game/core/car_complete.h"
#include "game/feedback/feedback_context.h"
#include "game/feedback/sound_manager.h"
#include "game/progress/progress.h"
#include "game/ui/level_numbers.h"
#include "game/ui/level_skip.h"
#include "game/ui/menu_state.h"
#include "game/ui/panel_manager.h"
#include "game/ui/ui_context.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"

namespace stackway {
namespace {

constexpr float kLeaveDelay = 1;   // real seconds before leaving for a scene
constexpr float kGarageDelay = 2;  // real seconds before the car offer
constexpr const char* kWhat = "LevelComplete";

// At once, whatever the pacing timer says.
void ShowInterstitial() {
  if (AdPacing* ads = AdsState::Current().pacing.get()) ads->ShowInterstitial(true);
}

}  // namespace

void LevelComplete::OnStart() {
  std::optional<int> level = ActiveLevelIndex(kWhat);
  if (!level) return;  // not a level scene: there is no flow to run
  GetCar();
  if (SoundManager* sounds = sw::SceneService<FeedbackContext>().sounds.get())
    sounds->PlayNormalSound(win ? sounds->win.get() : sounds->fail.get());
  FirebaseLogSender::LogSend(FirebaseLogSender::LevelEvent(*level, win ? "Completed" : "Failed"));
}

void LevelComplete::GetCar() {
  std::optional<int> level = ActiveLevelIndex(kWhat);
  if (!level) return;
  MenuState& menu = MenuState::Current();
  int k = *level;
  int number = k + 1;
  // With 4 stored as the last level, winning index 4 gives number 5, which is stored, and -1 lets
  // Play follow the furthest level. With 7 stored, the same win keeps 7 and points Play at index
  // 5; a loss points it back at 4.
  if (number > Progress::LastLevel()) {
    if (win) {
      Progress::LastLevel(number);
      menu.valueLevel = -1;
    } else {
      menu.valueLevel = k;
    }
  } else {
    menu.valueLevel = win ? number : k;
  }
  id = ConfigAsset<CarComplete>().GetCar(number, openLevel);
  // `wayOn_` is still false here, which is how GoOn later knows that it has to start the way on
  // itself.
  if (!win && waitForChoice) return;
  WayOn();
}

void LevelComplete::WayOn() {
  std::optional<int> level = ActiveLevelIndex(kWhat);
  if (!level) return;
  wayOn_ = true;
  if (id != -1) {
    GoNextLevelWithPanels();
  } else if (*level + 1 >= LevelCount()) {
    OpenScene("Levels", true);
  } else {
    OpenScene("MainMenu", true);
  }
}

void LevelComplete::GoOn() {
  if (leaving_) return;
  leaving_ = true;
  // A road already started keeps its own timer, as a second WayOn would run a second routine
  // beside it. After HoldForSkip the flag is false, so RETRY starts the road afresh.
  if (!wayOn_) WayOn();
}

void LevelComplete::HoldForSkip() {
  if (leaving_) return;
  StopAllRoutines();
  wayOn_ = false;
}

void LevelComplete::SkipLevel() {
  std::optional<int> level = ActiveLevelIndex(kWhat);
  if (!level || leaving_) return;
  leaving_ = true;
  SkipPastLevel(*level);
}

void LevelComplete::OpenScene(const std::string& sceneName, bool ad) {
  StartRoutine(OpenSceneRoutine(sceneName, ad));
}

// The name is taken by value because the coroutine outlives OpenScene's caller; a reference to
// that temporary string would dangle after the wait.
sw::Routine LevelComplete::OpenSceneRoutine(std::string sceneName, bool ad) {
  co_await sw::WaitRealSeconds(kLeaveDelay);
  if (ad) ShowInterstitial();
  Leave(sceneName);
}

void LevelComplete::Leave(const std::string& sceneName) {
  leaving_ = true;
  MenuState& menu = MenuState::Current();
  // An offer left over from an earlier level would otherwise still put the garage in offer mode on
  // its next visit.
  menu.garage.buyCar = false;
  menu.playLabel = {win ? PlayLabel::kNext : PlayLabel::kRetry, true};
  sw::SceneManager::LoadScene(sceneName);
}

void LevelComplete::GoNextLevelWithPanels() {
  StartRoutine(GoNextLevelWithPanelsRoutine());
}

sw::Routine LevelComplete::GoNextLevelWithPanelsRoutine() {
  PanelManager* panels = sw::SceneService<UiContext>().panels.get();
  // With the prompt open the flow waits for its continue-later button.
  if (win && panels && panels->OpenRate()) co_return;
  co_await sw::WaitRealSeconds(kGarageDelay);
  Next(true);
}

void LevelComplete::Next(bool ad) {
  UpdateLastLevel();
  if (openLevel) {
    MenuState::Current().garage.win = true;
    if (ad) ShowInterstitial();
    SetGarageSet();
  }
  // After the garage was asked for, the scene is gone before this wait ends.
  OpenScene("MainMenu", ad);
}

void LevelComplete::SetGarageSet() {
  if (id == -1) {
    sw::Debug::Log("LevelComplete: no car is offered at this level; the main menu opens");
    Leave("MainMenu");
    return;
  }
  GarageHandOver& garage = MenuState::Current().garage;
  // The comparison is strict: at a price of 500, a player with 500 coins pays in coins and one
  // with 499 gets the rewarded ad.
  garage.rewardedOffer = Progress::CoinCount() < ConfigAsset<CarComplete>().GetCarEdits(id).price;
  garage.buyCar = true;
  garage.idBuy = id;
  leaving_ = true;
  sw::SceneManager::LoadScene("Garage");
}

int LevelComplete::UpdateLastLevel() {
  std::optional<int> level = ActiveLevelIndex(kWhat);
  if (!level) return -1;
  if (!win) return *level;
  int number = *level + 1;
  if (number > Progress::LastLevel()) Progress::LastLevel(number);
  return number;
}

void LevelComplete::ContinueLaterRate() {
  Next(false);
}

void LevelComplete::GoNextLevelFromPanel(bool) {
  PanelManager* panels = sw::SceneService<UiContext>().panels.get();
  if (!panels || !panels->OpenRate()) NextLevel();
}

void LevelComplete::NextLevel() {
  // On a lost panel this is the level's own index, so the same level is loaded again; only a win
  // moves on by one.
  int next = UpdateLastLevel();
  if (next < 0) return;
  if (sw::SceneManager::activeSceneIndex() + 1 < sw::SceneManager::sceneCountInBuildSettings()) {
    sw::SceneManager::LoadScene(std::to_string(next));
  } else {
    sw::SceneManager::LoadScene(1);
  }
}

void LevelComplete::RetryWithGarage() {
  MenuState::Current().garage.win = false;
  GetCar();
  SetGarageSet();
}

}  // namespace stackway
