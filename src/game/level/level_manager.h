// The controller of one level: when created it becomes the level context's manager, stacks the
// platforms to the heights of their bridges, raises the finish platform and some side walls, sets
// the sky, copies the rival-name pool, places the player's car on the first platform and shows the
// stored coins. For the rest of the level it is where cars, bridges and platforms find the
// platforms (LevelContext::PlatformAt) and the rival cars.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/math/vector3.h"
#include "platform/render/animation.h"
#include "platform/ui/text.h"

namespace stackway {

class Enemy;
class LevelContext;
class Platform;

class LevelManager final : public sw::Behaviour {
 public:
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

  // The thrown car has landed: `confettiObjectN` is the confetti it made, `z` its z after the
  // landing slide, `no` the multiplier read there. Pays (CoinValue / 20) * no coins.
  void PlayCurrencyEffect(sw::GameObject* confettiObjectN, float z, int no);
  // The coins the landing paid (0 before it).
  [[nodiscard]] int Earned() const { return earned_; }
  // One more confetti burst where the last one went off, on the ground.
  void CreateNewConfetti();
  // Raises the context's winMenuDue two seconds of game time from now.
  sw::Routine OpenWinMenu();

  void OnCreate() override;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("confettiObject", &LevelManager::confettiObject);
    t.Field("coinObject", &LevelManager::coinObject);
    t.Field("swipeScreen", &LevelManager::swipeScreen);
    t.Field("coinAnimation", &LevelManager::coinAnimation);
    t.Field("coinText", &LevelManager::coinText);
    t.Field("CoinValue", &LevelManager::CoinValue, {0, 1000000});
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

  LevelContext* context_ = nullptr;  // the scene's
  // Position of the last confetti burst.
  sw::Vector3 pos;
  // The landing's confetti and z, for the burst once the count-up ends.
  sw::Ref<sw::GameObject> landingConfetti_;
  float landingZ_ = 0;
  int earned_ = 0;
};

}  // namespace stackway
