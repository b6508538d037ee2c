#include "game/bot/autoplay.h"

#include <fmt/format.h>
#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "game/cars/car.h"
#include "game/cars/cars_context.h"
#include "game/core/car_complete.h"
#include "game/progress/progress.h"
#include "game/ui/menu_state.h"
#include "game/ui/panel_manager.h"
#include "game/ui/ui_context.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/sdk/ad_screen.h"
#include "platform/ui/button.h"
#include "platform/ui/control_tap.h"

namespace stackway {
namespace {

constexpr double kLevelTimeLimit = 600;  // game seconds
// A player stuck in a level this long restarts it from the pause menu.
constexpr double kGiveUpSeconds = 420;
constexpr double kReadingSeconds = 3;  // real seconds on an end panel before pressing on

bool CanPayOfferedCar() {
  const GarageHandOver& offer = MenuState::Current().garage;
  if (!offer.buyCar) return false;
  try {
    return Progress::CoinCount() >= ConfigAsset<CarComplete>().GetCarEdits(offer.idBuy).price;
  } catch (const std::out_of_range&) {
    return false;
  }
}

bool IsLevelScene(const std::string& name) {
  return !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
}

bool Showing(const sw::Ref<sw::GameObject>& panel) {
  // A panel counts once it is on screen and play has stopped behind it.
  return panel && panel->activeInHierarchy();
}

}  // namespace

Autoplay::Autoplay(int levels, std::function<void(const std::string&)> print, DriverStyle style)
    : levels_(levels), print_(std::move(print)), driver_(style) {
  buttons_.reserve(16);  // more than a panel holds, so looking at one never grows the list
  loadFailed_ = sw::SceneManager::loadFailed().Connect(this, &Autoplay::SceneFailed);
}

void Autoplay::SceneFailed(const std::string& scene, const std::string& reason) {
  if (done_) return;  // the first failure is the one to name
  error_ = fmt::format("scene \"{}\" cannot be played ({})", scene, reason);
  done_ = true;
}

void Autoplay::BeginFrame() {
  if (done_ || held_) return;
  if (closingFrames_ > 0) {
    // The last result is in; the level end stores its progress in the frames after its panel.
    if (--closingFrames_ == 0) done_ = true;
    return;
  }
  std::string scene = sw::SceneManager::activeSceneName();
  if (sw::Engine::current().sceneLoads() != sceneLoad_) {
    sceneLoad_ = sw::Engine::current().sceneLoads();
    scene_ = scene;
    sceneStart_ = sw::Engine::current().time().time;
    resultTaken_ = false;
    givingUp_ = false;
    rewardedTried_ = false;
    panelSince_ = -1;
    driver_.Release();
    waitFrames_ = 10;  // let the new scene settle before the first decision
  }
  if (waitFrames_ > 0) {
    --waitFrames_;
    return;
  }
  // A full-screen ad holds the screen until it ends; headless it ends by itself, in the window
  // it waits, once its count has run out, for the close a player presses.
  if (auto ad = sw::sdk::AdScreen::Showing()) {
    driver_.Release();
    if (ad->remaining <= 0) {
      sw::Input::script().At(sw::Time::frameCount() + 1, sw::AdCloseEvent{});
      waitFrames_ = 10;
    }
    return;
  }
  if (IsLevelScene(scene)) {
    InLevel();
  } else {
    InMenuScene(scene);
  }
}

void Autoplay::InLevel() {
  PanelManager* panels = sw::SceneService<UiContext>().panels.get();
  if (panels) {
    bool won = Showing(panels->levelCompletePanel), lost = Showing(panels->levelLostPanel);
    if (won || lost) LevelEnded(won ? "won" : "lost");
    if (done_) return;
    // The topmost dialog first: the rating prompt opens over the level-complete panel.
    for (auto* panel :
         {&panels->RateUsPanel, &panels->pauseDialogPanel, &panels->BridgeCompletedPanel,
          &panels->levelLostPanel, &panels->levelCompletePanel}) {
      if (!Showing(*panel)) continue;
      driver_.Release();
      bool endPanel = panel == &panels->levelCompletePanel || panel == &panels->levelLostPanel;
      double now = sw::Engine::current().time().realtime;
      if (panelSince_ < 0) panelSince_ = now;
      if (givingUp_ && panel == &panels->pauseDialogPanel) {
        if (sw::TapControl("Restart")) LevelEnded("restarted");
        waitFrames_ = 30;
      } else if (!endPanel || now - panelSince_ >= kReadingSeconds) {
        OnPanel(**panel);
      }
      return;
    }
  }
  panelSince_ = -1;
  double elapsed = sw::Engine::current().time().time - sceneStart_;
  if (elapsed > kGiveUpSeconds && !givingUp_ && sw::TapControl("PauseButton")) {
    givingUp_ = true;
    driver_.Release();
    waitFrames_ = 30;
    return;
  }
  if (elapsed > kLevelTimeLimit) {
    error_ = "level " + std::to_string(std::stoi(scene_) + 1) +
             " did not end within 10 minutes of game time";
    done_ = true;
    return;
  }
  if (Car* car = sw::SceneService<CarsContext>().player.get();
      car && car->gameObject().activeInHierarchy()) {
    driver_.Drive(*car);
  }
}

void Autoplay::LevelEnded(const char* result) {
  if (resultTaken_) return;
  resultTaken_ = true;
  ++played_;
  double seconds = sw::Engine::current().time().time - sceneStart_;
  char line[160];
  std::snprintf(line, sizeof line, "level=%d result=%s coins=%d game_seconds=%.1f",
                std::stoi(scene_) + 1, result, Progress::CoinCount(), seconds);
  print_(line);
  if (played_ >= levels_) closingFrames_ = 30;
}

void Autoplay::OnPanel(sw::GameObject& panel) {
  // The way on from an end panel or the bridge-complete panel, as a player would choose it.
  if (TapFirstButton(panel,
                     {"Next", "Continue", "Retry", "NoThanks", "Later", "Close", "Resume"})) {
    waitFrames_ = 30;
    return;
  }
  // A level without its panels' buttons: go on to the next level directly.
  if (resultTaken_) {
    int next =
        (std::stoi(scene_) + 1) % std::max(1, sw::SceneManager::sceneCountInBuildSettings() - 3);
    sw::SceneManager::LoadScene(std::to_string(next));
    waitFrames_ = 30;
  }
}

bool Autoplay::TapFirstButton(sw::GameObject& under, std::initializer_list<const char*> preferred) {
  under.GetComponentsInChildren(buttons_);
  for (const char* name : preferred)
    for (sw::Button* b : buttons_)
      if (b->gameObject().name() == name && b->interactable() && sw::TapControl(name)) return true;
  for (sw::Button* b : buttons_)
    if (b->interactable() && sw::TapControl(b->gameObject().name())) return true;
  return false;
}

void Autoplay::InMenuScene(const std::string& scene) {
  waitFrames_ = 20;
  bool tapped = false;
  if (scene == "MainMenu") {
    if (!settingsVisited_) {
      tapped = sw::TapControl("Settings");
      settingsVisited_ = settingsOpen_ = tapped;
    } else if (settingsOpen_) {
      tapped = sw::TapControl("CloseSettings");
      settingsOpen_ = !tapped;
    } else if (!levelListVisited_) {
      tapped = sw::TapControl("LevelList");
      levelListVisited_ = tapped;
    } else {
      tapped = sw::TapControl("Play");
    }
  } else if (scene == "Levels") {
    // The furthest level reached carries on the run.
    tapped = sw::TapControl(std::to_string(Progress::LastLevel())) || sw::TapControl("Home");
  } else if (scene == "Garage") {
    // The offered car when the coins shown pay for its price, else on without it.
    if (CanPayOfferedCar() && sw::TapControl("Buy")) {
      tapped = true;
    } else if (!rewardedTried_ && sw::TapControl("Rewarded")) {
      // Watch the ad for the car; the offer stands if it does not pay.
      rewardedTried_ = tapped = true;
      waitFrames_ = 60;
    } else {
      tapped = sw::TapControl("Skip") || sw::TapControl("Play");
    }
  }
  if (tapped) {
    menuAttempts_ = 0;
    return;
  }
  if (++menuAttempts_ == 10)
    sw::Debug::LogWarning("autoplay: nothing to press in scene \"" + scene + "\"");
}

}  // namespace stackway
