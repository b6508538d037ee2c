/*
 * Keeps the player's coins, choices, settings and car flags in Preferences under the StoreKeys
 * names. Getters read the store directly, except the coin count, which is cached until the store's
 * change count moves. Progress uses the same keys and encodings, so a change to either has to be
 * made in both.
 */
#include "game/progress/prefbs.h"

#include <cstdint>
#include "game/progress/store_keys.h"

#include "platform/storage/preferences.h"
#include "platform/storage/preferences_store.h"

namespace stackway {
namespace {

using sw::Preferences;

constexpr const char* kNoName = "NEW PLAYER";

// Any value but 0 reads as true, and an absent key as false.
bool Flag(std::string_view key) {
  return Preferences::GetInt(key) != 0;
}
void Flag(std::string_view key, bool value) {
  Preferences::SetInt(key, value ? 1 : 0);
}

// Settings are stored inverted, so an absent key (a fresh install) reads as on.
bool Setting(std::string_view key) {
  return Preferences::GetInt(key) == 0;
}
void Setting(std::string_view key, bool on) {
  Preferences::SetInt(key, on ? 0 : 1);
}

}  // namespace

bool Prefbs::IsFirstOpening() {
  return Preferences::GetInt(StoreKeys::FirstOpen) == 0;
}

int Prefbs::CoinCount() {
  // The coin counter and its flight ask every frame: the store is read again only once it changed.
  static std::uint64_t readAt = ~std::uint64_t{0};
  // These hold the last answer between calls; the setters don't touch them and rely on the change
  // count to refresh them.
  static bool firstOpening = false;
  static int stored = 0;
  // The count is taken before the reads, so a change during them causes another read next time
  // rather than a stale value.
  if (std::uint64_t now = sw::PreferencesStore::changeCount(); now != readAt) {
    firstOpening = IsFirstOpening();
    stored = firstOpening ? 0 : Preferences::GetInt(StoreKeys::Coin);
    readAt = now;
  }
  return firstOpening ? OpeningCoinValue : stored;
}

void Prefbs::CoinCount(int value) {
  Preferences::SetInt(StoreKeys::Coin, value);
}

void Prefbs::SetCoinCount(int value) {
  CoinCount(value);
}

// The coins must be written before FirstOpen: while it is 0, CoinCount() gives OpeningCoinValue,
// which is thereby saved as the real balance. Later calls do nothing.
void Prefbs::OpenedGame() {
  if (!IsFirstOpening()) return;
  SetCoinCount(CoinCount());
  Preferences::SetInt(StoreKeys::FirstOpen, 1);
}

// Saving an empty name brings the default name back.
std::string Prefbs::PlayerName() {
  std::string name = Preferences::GetString(StoreKeys::Name);
  return name.empty() ? kNoName : name;
}

void Prefbs::PlayerName(std::string_view value) {
  Preferences::SetString(StoreKeys::Name, value);
}

int Prefbs::SelectedCar() {
  return Preferences::GetInt(StoreKeys::YourCar);
}
void Prefbs::SelectedCar(int value) {
  Preferences::SetInt(StoreKeys::YourCar, value);
}

int Prefbs::LastLevel() {
  return Preferences::GetInt(StoreKeys::Level);
}
void Prefbs::LastLevel(int value) {
  Preferences::SetInt(StoreKeys::Level, value);
}

int Prefbs::ColorChoice() {
  return Preferences::GetInt(StoreKeys::Color);
}
void Prefbs::ColorChoice(int value) {
  Preferences::SetInt(StoreKeys::Color, value);
}

bool Prefbs::IsOnSound() {
  return Setting(StoreKeys::Sound);
}
void Prefbs::IsOnSound(bool value) {
  Setting(StoreKeys::Sound, value);
}

bool Prefbs::IsOnVibrate() {
  return Setting(StoreKeys::Vibrate);
}
void Prefbs::IsOnVibrate(bool value) {
  Setting(StoreKeys::Vibrate, value);
}

bool Prefbs::isRated() {
  return Flag(StoreKeys::Rate);
}
void Prefbs::isRated(bool value) {
  Flag(StoreKeys::Rate, value);
}

bool Prefbs::isOpenedCar(int id) {
  return Flag(StoreKeys::CarKey(StoreKeys::OwnedCar, id));
}
// Ownership is only ever added here; ResetSaves is what takes it away.
void Prefbs::OpenCar(int id) {
  Flag(StoreKeys::CarKey(StoreKeys::OwnedCar, id), true);
}

bool Prefbs::isShowedCar(int id) {
  return Flag(StoreKeys::CarKey(StoreKeys::OfferedCar, id));
}
void Prefbs::ShowCar(int id) {
  Flag(StoreKeys::CarKey(StoreKeys::OfferedCar, id), true);
}

// FirstOpen goes too, so the opening coins return, and sound and vibration read as on again.
void Prefbs::ResetSaves() {
  Preferences::DeleteAll();
}

}  // namespace stackway
