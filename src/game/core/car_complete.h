// The car catalogue, loaded from the asset "CarComplete". The entry at list position k carries
// carId k: the garage, the car body and the unlock panel index carEdits by id directly, while the
// queries below search by carId. A loaded catalogue that breaks this is reported in the log.
#pragma once

#include <string>
#include <vector>

#include "game/core/config_asset.h"
#include "game/core/game_colors.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

namespace stackway {

class CarComplete final : public Configuration {
 public:
  struct CarEditComplete {
    std::string carName;
    sw::Ref<sw::GameObject> carObject;  // the drivable car template
    int openWhichLevel = 2;             // the level number from which the car is the unlock offer
    int carId = -1;
    int price = 1000;
    bool isOpened = false;    // owned from the start; never offered
    bool isRewarded = false;  // unlocked by a rewarded ad in the garage
    float speed = 600;
    float accelerationTime = 1;  // seconds to reach speed
    float load = 5;              // speed lost per carried brick
    bool onlyOneColor = false;   // gameColor instead of the player's colour
    GameColors gameColor = GameColors::Blue;

    template <class Info>
    static void Describe(Info& t) {
      t.Field("carName", &CarEditComplete::carName);
      t.Field("carObject", &CarEditComplete::carObject);
      t.Field("openWhichLevel", &CarEditComplete::openWhichLevel);
      t.Field("carId", &CarEditComplete::carId);
      t.Field("price", &CarEditComplete::price, {0, 1e9});
      t.Field("isOpened", &CarEditComplete::isOpened);
      t.Field("isRewarded", &CarEditComplete::isRewarded);
      // A car that cannot move, or reaches its speed in no time (speed over time), is no car.
      t.Field("speed", &CarEditComplete::speed, {1, 100000});
      t.Field("accelarationTime", &CarEditComplete::accelerationTime, {0.01, 100});
      t.Field("load", &CarEditComplete::load, {0, 100000});
      t.Field("onlyOneColor", &CarEditComplete::onlyOneColor);
      t.Field("gameColor", &CarEditComplete::gameColor);
    }
  };

  int carCount = 0;  // ids 0..carCount-1 are scanned by the car-unlock panel
  std::vector<CarEditComplete> carEdits;

  // The car that becomes the offer on reaching level number `scene`, or -1: the not-yet-owned
  // car with the highest unlock level reached (the earlier entry among equals). If the player
  // already owns that car nothing is offered, not even an older one. On an offer sets `completed`
  // and records the car as shown in the progress store; otherwise leaves `completed` alone.
  int GetCar(int scene, bool& completed);
  // The template of the car with this carId, or entry 0's when the car has none. Throws
  // std::out_of_range naming the id when no entry carries it.
  [[nodiscard]] sw::GameObject* GetCar(int id) const;
  // The entry with this carId. Throws std::out_of_range naming the id when there is none.
  [[nodiscard]] const CarEditComplete& GetCarEdits(int id) const;

  // What breaks the catalogue's rules (entry k without carId k, carCount beyond the list), one
  // message per fault; empty when the catalogue is sound.
  [[nodiscard]] std::vector<std::string> Problems() const;
  // Logs each of the Problems of a catalogue read from the content.
  void OnLoaded() override;

  template <class Info>
  static void Describe(Info& t) {
    t.Field("carCount", &CarComplete::carCount, {0, 1000});
    t.Field("carEdits", &CarComplete::carEdits);
  }

 private:
  [[nodiscard]] const CarEditComplete* Find(int id) const;
};

}  // namespace stackway
