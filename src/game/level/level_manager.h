// The controller of one level: when created it stacks the platforms to the heights of their
// bridges, raises the finish platform and some side walls, sets the sky, copies the rival-name
// pool, places the player's car on the first platform and shows the stored coins. For the rest of
// the level it is where cars, bridges and platforms find the platforms and the rival cars.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/math/vector3.h"
#include "platform/render/animation.h"
#include "platform/ui/text.h"

namespace stackway {

class Enemy;
class Platform;

class LevelManager final : public sw::Behaviour {
 public:
  static inline sw::Ref<LevelManager> instance;
  // The rival-name pool of the current level; name labels take names out of it.
  static inline std::vector<std::string> carNames;
  // Raised by OpenWinMenu once its delay is over (the panel room opens the level-complete panel).
  static inline sw::Event<> WinMenuDue;

  sw::Ref<sw::GameObject> confettiObject;
  sw::Ref<sw::GameObject> coinObject;
  sw::Ref<sw::GameObject> swipeScreen;
  sw::Ref<sw::Animation> coinAnimation;
  sw::Ref<sw::Text> coinText;
  // The rival cars; each adds itself when it starts.
  std::vector<sw::Ref<Enemy>> enemies;
  // Base of the coin reward.
  int CoinValue = 0;
  // In driving order; entry 0 is the start platform.
  std::vector<sw::Ref<Platform>> platforms;

  // Platform `index` of the current level, or nullptr (logged) when there is none.
  static Platform* PlatformAt(int index);

  // The thrown car has landed: `confettiObjectN` is the confetti it made, `z` its z after the
  // landing slide, `no` the multiplier read there. Pays (CoinValue / 20) * no coins.
  void PlayCurrencyEffect(sw::GameObject* confettiObjectN, float z, int no);
  // One more confetti burst where the last one went off, on the ground.
  void CreateNewConfetti();
  // Raises WinMenuDue two seconds of game time from now.
  sw::Routine OpenWinMenu();

  void OnCreate() override;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("confettiObject", &LevelManager::confettiObject);
    t.Field("coinObject", &LevelManager::coinObject);
    t.Field("swipeScreen", &LevelManager::swipeScreen);
    t.Field("coinAnimation", &LevelManager::coinAnimation);
    t.Field("coinText", &LevelManager::coinText);
    t.Field("CoinValue", &LevelManager::CoinValue);
    t.Field("platforms", &LevelManager::platforms);
    t.Method("CreateNewConfetti", &LevelManager::CreateNewConfetti);
  }

 private:
  // Logs every way the level data breaks what the start relies on; the start then skips the
  // steps that cannot be done instead of failing.
  void ReportContentFaults() const;
  // The world y of the landing point of the first bridge of platform `index`.
  std::optional<float> LandingHeight(int index) const;
  void StackPlatforms();
  void RaiseFinishPlatform();
  void RaiseWalls(int index);
  void CreatePlayerCar();
  void BurstConfetti(sw::GameObject* confetti, float z);

  // Position of the last confetti burst.
  sw::Vector3 pos;
};

}  // namespace stackway
