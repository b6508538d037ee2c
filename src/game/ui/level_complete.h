// The level-end flow, on both end panels of a level (`win` true on the complete panel, false on
// the lost one). When the panel shows, it stores the progress, asks the car catalogue whether a
// car is due at this level, plays the win or fail sound, logs the result and, after a short
// pause on the real-time clock (the panels hold the game at scale 0), leads on: to the garage
// with the car offered (perhaps by way of the rating prompt), to the level list after the last
// level, else to the main menu. Interstitials show on the way. Its other operations serve the
// panels' buttons.
#pragma once

#include <string>

#include "platform/engine/behaviour.h"

namespace stackway {

class LevelComplete final : public sw::Behaviour {
 public:
  bool win = true;
  bool openLevel = false;  // the catalogue has offered a car
  int id = -1;             // carId of the car offered, -1 for none
  // On a lost panel that offers a choice (retry or skip), the way on waits for the player's
  // button instead of leaving by itself.
  bool waitForChoice = false;

  void OnStart() override;

  // Progress update, next-car query and the way on.
  void GetCar();
  // After 1 s of real time: an interstitial if `ad`, the play button's label, the scene.
  void OpenScene(const std::string& sceneName, bool ad);
  // The rating prompt when won and due, else 2 s of real time and Next.
  void GoNextLevelWithPanels();
  // To the garage when a car is offered, else to the main menu.
  void Next(bool ad);
  // Hands the offer to the garage and loads it. With no car offered there is nothing for the
  // garage to show: the main menu opens instead.
  void SetGarageSet();
  // Stores the progress of a win; the level index to play next (-1, logged, outside a level).
  int UpdateLastLevel();
  // The rating prompt's continue-later button: Next without an interstitial.
  void ContinueLaterRate();
  // A panel button: the rating prompt when due, else straight to the next level. The flag
  // plays no part.
  void GoNextLevelFromPanel(bool noNewCar);
  // A panel button: loads the next level directly.
  void NextLevel();
  // A panel button: the car offer again, in the garage.
  void RetryWithGarage();
  // A panel button (RETRY): the way on, if the flow holds it for the player's choice or for a
  // skip. Once chosen, the skip offer takes no press.
  void GoOn();
  // The skip offer's ad was asked for: the timed way on stops and the panel waits for the reward
  // or RETRY. Nothing once the panel is on its way out.
  void HoldForSkip();
  // The panel is on its way out (RETRY chosen, a scene asked for, or skipped).
  [[nodiscard]] bool Leaving() const { return leaving_; }
  // The level-skip reward: the progress of a win, without its coins, and straight into the
  // next level (the level list after the last one).
  void SkipLevel();

  template <class Info>
  static void Describe(Info& t) {
    t.Field("win", &LevelComplete::win);
    t.Field("waitForChoice", &LevelComplete::waitForChoice);
    t.Method("ContinueLaterRate", &LevelComplete::ContinueLaterRate);
    t.Method("GoNextLevelWtihPanels", &LevelComplete::GoNextLevelFromPanel);
    t.Method("NextLevel", &LevelComplete::NextLevel);
    t.Method("RetryWithGarage", &LevelComplete::RetryWithGarage);
    t.Method("GoOn", &LevelComplete::GoOn);
  }

 private:
  sw::Routine OpenSceneRoutine(std::string sceneName, bool ad);
  sw::Routine GoNextLevelWithPanelsRoutine();
  // Labels the play button and loads the scene.
  void Leave(const std::string& sceneName);
  // The way on once the car query has run.
  void WayOn();
  bool wayOn_ = false;    // the way on runs (or waits on its timer)
  bool leaving_ = false;  // RETRY chosen or a scene asked for: no skip any more
};

}  // namespace stackway
