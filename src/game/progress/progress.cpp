#include "game/progress/progress.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include "game/progress/store_keys.h"

#include "platform/storage/preferences.h"
#include "platform/storage/preferences_store.h"

namespace stackway {
namespace {

using sw::Preferences;

constexpr const char* kNoName = "NEW PLAYER";

bool Flag(std::string_view key) {
  return Preferences::GetInt(key) != 0;
}
void Flag(std::string_view key, bool value) {
  Preferences::SetInt(key, value ? 1 : 0);
}

// An integer under one of the StoreKeys constants, read from the store again only once the store
// changed: the coin counter asks every frame, each sound and vibration for its setting. A change
// reads every key asked before again at once, in the frame the coin counter notices it, so a
// setting first asked at a level's start is not read (allocating) at the first bump after it.
int Stored(const char* key) {
  struct Known {
    const char* key;
    int value;
  };
  static std::array<Known, 8> known;
  static std::size_t count = 0;
  static std::uint64_t readAt = ~std::uint64_t{0};
  if (sw::PreferencesStore::changeCount() != readAt) {
    for (std::size_t i = 0; i < count; ++i)
      known[i].value = Preferences::GetInt(known[i].key);
    readAt = sw::PreferencesStore::changeCount();  // after the reads, which may open the store
  }
  for (std::size_t i = 0; i < count; ++i)
    if (known[i].key == key) return known[i].value;
  int value = Preferences::GetInt(key);
  // Kept unless the read itself opened the store (which counts as a change: all are read again).
  if (readAt == sw::PreferencesStore::changeCount() && count < known.size())
    known[count++] = {key, value};
  return value;
}

// Settings are stored inverted, so an absent key (a fresh install) reads as on.
bool Setting(const char* key) {
  return Stored(key) == 0;
}
void Setting(std::string_view key, bool on) {
  Preferences::SetInt(key, on ? 0 : 1);
}

}  // namespace

bool Progress::IsFirstOpening() {
  return Stored(StoreKeys::FirstOpen) == 0;
}

int Progress::CoinCount() {
  return IsFirstOpening() ? OpeningCoinValue : Stored(StoreKeys::Coin);
}

void Progress::CoinCount(int value) {
  Preferences::SetInt(StoreKeys::Coin, value);
}

void Progress::SetCoinCount(int value) {
  CoinCount(value);
}

void Progress::OpenedGame() {
  if (!IsFirstOpening()) return;
  SetCoinCount(CoinCount());
  Preferences::SetInt(StoreKeys::FirstOpen, 1);
}

std::string Progress::PlayerName() {
  std::string name = Preferences::GetString(StoreKeys::Name);
  return name.empty() ? kNoName : name;
}

void Progress::PlayerName(std::string_view value) {
  Preferences::SetString(StoreKeys::Name, value);
}

int Progress::SelectedCar() {
  return Preferences::GetInt(StoreKeys::YourCar);
}
void Progress::SelectedCar(int value) {
  Preferences::SetInt(StoreKeys::YourCar, value);
}

int Progress::LastLevel() {
  return Preferences::GetInt(StoreKeys::Level);
}
void Progress::LastLevel(int value) {
  Preferences::SetInt(StoreKeys::Level, value);
}

int Progress::ColorChoice() {
  return Preferences::GetInt(StoreKeys::Color);
}
void Progress::ColorChoice(int value) {
  Preferences::SetInt(StoreKeys::Color, value);
}

bool Progress::IsOnSound() {
  return Setting(StoreKeys::Sound);
}
void Progress::IsOnSound(bool value) {
  Setting(StoreKeys::Sound, value);
}

bool Progress::IsOnVibrate() {
  return Setting(StoreKeys::Vibrate);
}
void Progress::IsOnVibrate(bool value) {
  Setting(StoreKeys::Vibrate, value);
}

bool Progress::isRated() {
  return Flag(StoreKeys::Rate);
}
void Progress::isRated(bool value) {
  Flag(StoreKeys::Rate, value);
}

bool Progress::isOpenedCar(int id) {
  return Flag(StoreKeys::CarKey(StoreKeys::OwnedCar, id));
}
void Progress::OpenCar(int id) {
  Flag(StoreKeys::CarKey(StoreKeys::OwnedCar, id), true);
}

bool Progress::isShowedCar(int id) {
  return Flag(StoreKeys::CarKey(StoreKeys::OfferedCar, id));
}
void Progress::ShowCar(int id) {
  Flag(StoreKeys::CarKey(StoreKeys::OfferedCar, id), true);
}

void Progress::ResetSaves() {
  Preferences::DeleteAll();
}

}  // namespace stackway
