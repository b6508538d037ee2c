// The game's progress across runs, over the platform preferences store: fixed key names, flags
// and per-car flags encoded as integers, and the coin bonus of the first opening. Every read goes
// to the store at the moment of the call and every write goes to it at once; nothing here checks
// or clamps values.
//
// It is a component only so that a scene can offer ResetSaves as a button action; every progress
// operation is class-wide and needs no instance.
//
// Keys: "coin", "firstOpen", "name", "yourCar", "level", "color", "sound" and "vibrate" (inverted:
// 0 means on), "rate", and per car "car" + id (owned) and "cars" + id (offered at a level end),
// all named once in store_keys.h.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/behaviour.h"

namespace stackway {

class Progress final : public sw::Behaviour {
 public:
  // The coin balance a new player starts with.
  static constexpr int OpeningCoinValue = 250;

  // True until OpenedGame has granted the opening coins.
  [[nodiscard]] static bool IsFirstOpening();
  // Reads OpeningCoinValue while IsFirstOpening, whatever "coin" holds.
  static int CoinCount();
  static void CoinCount(int value);
  static void SetCoinCount(int value);
  // Grants the opening coins once per install: stores them under "coin", then sets "firstOpen".
  static void OpenedGame();

  // An empty stored name reads "NEW PLAYER"; anything else reads back unchanged.
  static std::string PlayerName();
  static void PlayerName(std::string_view value);

  // The car's position in the car catalogue, which is its carId.
  static int SelectedCar();
  static void SelectedCar(int value);
  // The 0-based index of the furthest level unlocked.
  static int LastLevel();
  static void LastLevel(int value);
  // The player's GameColors value, 0 to 3.
  static int ColorChoice();
  static void ColorChoice(int value);

  [[nodiscard]] static bool IsOnSound();
  static void IsOnSound(bool value);
  [[nodiscard]] static bool IsOnVibrate();
  static void IsOnVibrate(bool value);
  static bool isRated();
  static void isRated(bool value);

  static bool isOpenedCar(int id);
  static void OpenCar(int id);
  static bool isShowedCar(int id);
  static void ShowCar(int id);

  // Erases every key of the store: the next run starts as a fresh install, bonus included.
  void ResetSaves();

  template <class Info>
  static void Describe(Info& t) {
    t.Method("ResetSaves", &Progress::ResetSaves);
  }
};

}  // namespace stackway
