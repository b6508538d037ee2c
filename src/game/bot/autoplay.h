// The autoplay bot: plays N levels as a player would, only by touches (the car's finger and taps
// on the controls it can see), and prints one line per level:
//   level=<n> result=won|lost|restarted coins=<stored coins> game_seconds=<s>
// A level still going after seven minutes of game time (the car stuck, or the run gone wrong)
// is restarted from the pause menu, as a stuck player would; one that does not end within ten
// minutes stops the run with an error, and so does a scene that cannot load: the game would send
// the bot back to the main menu, from which it would only try the same level again.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/bot/level_driver.h"
#include "platform/engine/engine.h"
#include "platform/engine/event.h"

namespace sw {
class Button;
}

namespace stackway {

class Autoplay final : public sw::System {
 public:
  // `print` receives each finished line (stdout in the app, a capture in tests).
  Autoplay(int levels, std::function<void(const std::string&)> print,
           DriverStyle style = DriverStyle::Touch);

  // Before input reads the frame: the bot's events are part of it.
  int order() const override { return sw::SystemOrder::Input - 10; }
  void BeginFrame() override;

  bool done() const { return done_; }
  // Hands the run over (to scripted taps): the bot lifts its finger and sends nothing more.
  void Hold() {
    if (!held_) driver_.Release();
    held_ = true;
  }
  // Non-empty when the run failed (a level that never ended, a scene that cannot load).
  const std::string& error() const { return error_; }
  int levelsPlayed() const { return played_; }

 private:
  void InLevel();
  void LevelEnded(const char* result);
  void OnPanel(sw::GameObject& panel);
  bool TapFirstButton(sw::GameObject& under, std::initializer_list<const char*> preferred);
  void InMenuScene(const std::string& scene);
  void SceneFailed(const std::string& scene, const std::string& reason);

  // Once per run the bot opens the settings and the level list, as a curious player would.
  bool settingsVisited_ = false;
  bool levelListVisited_ = false;
  bool settingsOpen_ = false;
  int menuAttempts_ = 0;
  // A player reads an end panel before pressing on; the level-end flow may lead on by itself.
  double panelSince_ = -1;
  // The rewarded ad is tried once per garage offer when the coins fall short.
  bool rewardedTried_ = false;

  int levels_;
  std::function<void(const std::string&)> print_;
  LevelDriver driver_;
  std::vector<sw::Button*> buttons_;  // TapFirstButton's, kept from call to call
  std::string scene_;
  int sceneLoad_ = -1;
  double sceneStart_ = 0;
  int waitFrames_ = 0;  // frames to let a tap land before the next decision
  bool resultTaken_ = false;
  bool givingUp_ = false;  // the pause menu was opened to restart the level
  int played_ = 0;
  int closingFrames_ = 0;  // frames still run after the last level's result
  bool done_ = false;
  bool held_ = false;
  std::string error_;
  sw::Connection loadFailed_;
};

}  // namespace stackway
