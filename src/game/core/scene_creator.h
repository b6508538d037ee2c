// Level tuning shared by every level, loaded from the asset "SceneCreator": the sky, the rival
// name pool, speed percentages and the size of the player's brick-collecting collider. The
// level-building description (platforms, cars, templates, counts) serves the level tools; the
// game itself reads only the tuning fields.
#pragma once

#include <string>
#include <vector>

#include "game/core/config_asset.h"
#include "game/core/game_colors.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/render/material.h"

namespace stackway {

class SceneCreator final : public Configuration {
 public:
  struct PlatformEdit {
    sw::Ref<sw::GameObject> platformObject;
    sw::Ref<sw::GameObject> bridgeObject;
    int bridgeCount = 0;
    int brickCountPerCar = 0;
    int brickCountForBridge = 0;  // at least 5 in authored data

    int BridgeCount() const { return bridgeCount; }
    int BrickCountPerCar() const { return brickCountPerCar; }

    template <class Info>
    static void Describe(Info& t) {
      t.Field("platformObject", &PlatformEdit::platformObject);
      t.Field("bridgeObject", &PlatformEdit::bridgeObject);
      t.Field("bridgeCount", &PlatformEdit::bridgeCount);
      t.Field("brickCountPerCar", &PlatformEdit::brickCountPerCar);
      t.Field("brickCountForBridge", &PlatformEdit::brickCountForBridge);
    }
  };

  struct CarEdit {
    GameColors color = GameColors::Blue;
    sw::Ref<sw::GameObject> carObject;

    template <class Info>
    static void Describe(Info& t) {
      t.Field("color", &CarEdit::color);
      t.Field("carObject", &CarEdit::carObject);
    }
  };

  int maxCoinValue = 600;
  int carCountOnStart = 0;
  int platformCount = 0;
  sw::Ref<sw::GameObject> lightObject;
  sw::Ref<sw::GameObject> mainObject;
  sw::Ref<sw::GameObject> finishObject;
  sw::Ref<sw::GameObject> wallObject;
  sw::Ref<sw::Material> skybox;  // the scene's sky material, set at level start
  std::vector<PlatformEdit> platforms;
  std::vector<CarEdit> cars;
  std::vector<std::string> carNames;  // the rival-name pool
  int levelName = 0;
  int CarSpeedPercent = 100;            // 0..200: the player car's speed scale in percent
  int EnemySpeedPercent = 100;          // 0..200: the same for rival cars
  float sizeCollideScaleForBricks = 1;  // 1..5

  template <class Info>
  static void Describe(Info& t) {
    t.Field("maxCoinValue", &SceneCreator::maxCoinValue);
    t.Field("carCountOnStart", &SceneCreator::carCountOnStart);
    t.Field("platformCount", &SceneCreator::platformCount);
    t.Field("lightObject", &SceneCreator::lightObject);
    t.Field("mainObject", &SceneCreator::mainObject);
    t.Field("finishObject", &SceneCreator::finishObject);
    t.Field("wallObject", &SceneCreator::wallObject);
    t.Field("skybox", &SceneCreator::skybox);
    t.Field("platforms", &SceneCreator::platforms);
    t.Field("cars", &SceneCreator::cars);
    t.Field("carNames", &SceneCreator::carNames);
    t.Field("levelName", &SceneCreator::levelName);
    // A player's car at no speed cannot finish a level; rivals at none only lose it.
    t.Field("CarSpeedPercent", &SceneCreator::CarSpeedPercent, {1, 1000});
    t.Field("EnemySpeedPercent", &SceneCreator::EnemySpeedPercent, {0, 1000});
    t.Field("sizeCollideScaleForBricks", &SceneCreator::sizeCollideScaleForBricks, {1, 5});
  }
};

}  // namespace stackway
