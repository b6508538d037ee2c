/*
 * Carries out the menu's actions on state kept elsewhere: Progress holds what is stored, and
 * MenuState holds the name shown and valueLevel, the one-off level for Play. Levels are counted
 * from 0, and a negative valueLevel means none was chosen. OnCreate must run before the other
 * methods, which use the menu pointer unchecked. Starting a level, from Play or from the list,
 * logs it and then loads the scene named after its number.
 */
#include "game/ui/application_events.h"

#include <optional>

#include "game/analytics/firebase_log_sender.h"
#include "game/progress/play_values.h"
#include "game/progress/progress.h"
#include "game/ui/level_numbers.h"
#include "game/ui/menu_state.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/sdk/application.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text_characters.h"

namespace stackway {
namespace {

constexpr const char* kWhat = "ApplicationEvents";
constexpr const char* kInvisibleName = "A NAME NEEDS A LETTER YOU CAN SEE";
constexpr const char* kControlCharacters = "A NAME TAKES NO LINE BREAKS OR CONTROL KEYS";

}  // namespace

void ApplicationEvents::OnCreate() {
  menu = &MenuState::Current();
}

void ApplicationEvents::OnStart() {
  // The caption's wording is saved before a refusal can replace it; SetPlayerName puts it back
  // once a name is accepted.
  if (nameCaption) namePrompt = nameCaption->text();
  sw::Time::timeScale(1);
  Progress::OpenedGame();
  GetPlayerName();
}

void ApplicationEvents::GetPlayerName() {
  if (!textNameHolder) return;
  menu->playerName = Progress::PlayerName();
  textNameHolder->text(menu->playerName);
  WrapAround();
  // Read after WrapAround, which may have changed valueLevel, so the label matches what Play
  // starts. A valueLevel of 4 shows LEVEL 5, and -1 falls back to the stored level.
  int shown = menu->valueLevel >= 0 ? menu->valueLevel + 1 : PlayValues::Level() + 1;
  if (levelNumber) levelNumber->text("LEVEL " + std::to_string(shown));
}

void ApplicationEvents::SetPlayerName() {
  if (!textName) return;
  // A refused name stores nothing: the field gets the last accepted name back, which is why the
  // menu state keeps a copy.
  if (!sw::ShowsSomething(textName->text())) {
    textName->text(menu->playerName);
    if (nameCaption) nameCaption->text(kInvisibleName);
    return;
  }
  if (nameCaption) nameCaption->text(namePrompt);
  menu->playerName = textName->text();
  Progress::PlayerName(menu->playerName);
}

void ApplicationEvents::RefuseNameCharacters() {
  if (nameCaption) nameCaption->text(kControlCharacters);
}

void ApplicationEvents::PlayLastLevel() {
  sw::Time::timeScale(1);
  WrapAround();
  StartLevel(menu->valueLevel < 0 ? PlayValues::Level() : menu->valueLevel);
  // Cleared only after StartLevel has had the value; the choice counts once, and the next Play
  // falls back to the stored level.
  menu->valueLevel = -1;
}

void ApplicationEvents::OpenLevel() {
  sw::Time::timeScale(1);
  sw::GameObject* pressed = sw::EventSystem::currentSelectedGameObject();
  if (!pressed) {
    sw::Debug::LogError("ApplicationEvents: OpenLevel needs the level button being pressed");
    return;
  }
  // The button's object name doubles as the scene name, so it has to give a level index; if it
  // does not, nothing is logged or loaded.
  std::optional<int> level = LevelIndex(pressed->name(), kWhat);
  if (!level) return;
  FirebaseLogSender::LogSend(FirebaseLogSender::LevelEvent(*level, "Start"));
  sw::SceneManager::LoadScene(pressed->name());
}

void ApplicationEvents::OpenScene(const std::string& sceneName) {
  // The menu state outlives the scene, so these flags would otherwise still be set in the next
  // one.
  menu->garage.buyCar = false;
  menu->playLabel.replaced = false;
  sw::SceneManager::LoadScene(sceneName);
}

void ApplicationEvents::Restart() {
  sw::Time::timeScale(1);
  std::optional<int> level = ActiveLevelIndex(kWhat);
  // Without a level index for the active scene there is nothing to restart.
  if (!level) return;
  FirebaseLogSender::LogSend(FirebaseLogSender::LevelEvent(*level, "Restart"));
  sw::SceneManager::LoadScene(sw::SceneManager::activeSceneIndex());
}

void ApplicationEvents::OpenSettings() {
  if (pnlSettings) pnlSettings->SetActive(true);
}

void ApplicationEvents::Quit() {
  sw::Time::timeScale(1);
  sw::Application::Quit();
}

void ApplicationEvents::WrapAround() {
  // With 50 levels, a LastLevel of 50 sets both values to 0. The 0 in valueLevel replaces any
  // pending choice and takes precedence over the stored level, both in the label and in Play.
  if (Progress::LastLevel() >= LevelCount()) {
    menu->valueLevel = 0;
    Progress::LastLevel(0);
  }
}

void ApplicationEvents::StartLevel(int index) {
  FirebaseLogSender::LogSend(FirebaseLogSender::LevelEvent(index, "Start"));
  sw::SceneManager::LoadScene(std::to_string(index));
}

}  // namespace stackway
