// The main menu's controller (it also serves the level list and the level panels): it grants
// the first-opening coins, shows the player's name and the number of the level Play starts,
// stores a new name (one that shows nothing keeps the old one, and the caption over the field says
// why, as it does when the field refuses control characters), and carries the menu's buttons.
// Play starts the furthest level, or the one-off level that the last level end chose, and wraps
// round to the first level after the last one.
#pragma once

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace stackway {

class MenuState;

class ApplicationEvents final : public sw::Behaviour {
 public:
  // Shows the player's name; when not set, neither the name nor the level label is touched.
  sw::Ref<sw::Text> textNameHolder;
  sw::Ref<sw::InputField> textName;  // the name input
  sw::Ref<sw::Text> nameCaption;     // the prompt over it, which also tells a name refused
  sw::Ref<sw::Text> levelNumber;
  sw::Ref<sw::GameObject> pnlSettings;

  // Takes the menus' state (the name shown, the level Play starts once) before anything runs.
  void OnCreate() override;
  void OnStart() override;

  void GetPlayerName();
  void SetPlayerName();
  // The name field refused what was typed: it held characters a name does not take.
  void RefuseNameCharacters();
  void PlayLastLevel();
  // The level of the level-list button being pressed (the current selection).
  void OpenLevel();
  void OpenScene(const std::string& sceneName);
  void Restart();
  void OpenSettings();
  void Quit();

  template <class Info>
  static void Describe(Info& t) {
    t.Field("textNameHolder", &ApplicationEvents::textNameHolder);
    t.Field("textName", &ApplicationEvents::textName);
    t.Field("nameCaption", &ApplicationEvents::nameCaption);
    t.Field("levelNumber", &ApplicationEvents::levelNumber);
    t.Field("pnlSettings", &ApplicationEvents::pnlSettings);
    t.Method("GetPlayerName", &ApplicationEvents::GetPlayerName);
    t.Method("SetPlayerName", &ApplicationEvents::SetPlayerName);
    t.Method("RefuseNameCharacters", &ApplicationEvents::RefuseNameCharacters);
    t.Method("PlayLastLevel", &ApplicationEvents::PlayLastLevel);
    t.Method("OpenLevel", &ApplicationEvents::OpenLevel);
    t.Method("OpenScene", &ApplicationEvents::OpenScene);
    t.Method("Restart", &ApplicationEvents::Restart);
    t.Method("OpenSettings", &ApplicationEvents::OpenSettings);
    t.Method("Quit", &ApplicationEvents::Quit);
  }

 private:
  // After every level is beaten, play starts again at the first one.
  void WrapAround();
  static void StartLevel(int index);

  MenuState* menu = nullptr;  // the engine's
  std::string namePrompt;     // the caption's own words, shown again once a name is taken
};

}  // namespace stackway
