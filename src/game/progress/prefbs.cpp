#include "game/progress/prefbs.h"

#include "platform/storage/preferences.h"

namespace stackway {
namespace {

using sw::Preferences;

constexpr const char* kNoName = "NEW PLAYER";

// The car id in plain decimal: "car12", "cars3", "car-1".
std::string CarKey(std::string_view prefix, int id) {
  return std::string(prefix) + std::to_string(id);
}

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
  return Preferences::GetInt("firstOpen") == 0;
}

int Prefbs::CoinCount() {
  return IsFirstOpening() ? OpeningCoinValue : Preferences::GetInt("coin");
}

void Prefbs::CoinCount(int value) {
  Preferences::SetInt("coin", value);
}

void Prefbs::SetCoinCount(int value) {
  CoinCount(value);
}

void Prefbs::OpenedGame() {
  if (!IsFirstOpening()) return;
  SetCoinCount(CoinCount());
  Preferences::SetInt("firstOpen", 1);
}

std::string Prefbs::PlayerName() {
  std::string name = Preferences::GetString("name");
  return name.empty() ? kNoName : name;
}

void Prefbs::PlayerName(std::string_view value) {
  Preferences::SetString("name", value);
}

int Prefbs::SelectedCar() {
  return Preferences::GetInt("yourCar");
}
void Prefbs::SelectedCar(int value) {
  Preferences::SetInt("yourCar", value);
}

int Prefbs::LastLevel() {
  return Preferences::GetInt("level");
}
void Prefbs::LastLevel(int value) {
  Preferences::SetInt("level", value);
}

int Prefbs::ColorChoice() {
  return Preferences::GetInt("color");
}
void Prefbs::ColorChoice(int value) {
  Preferences::SetInt("color", value);
}

bool Prefbs::IsOnSound() {
  return Setting("sound");
}
void Prefbs::IsOnSound(bool value) {
  Setting("sound", value);
}

bool Prefbs::IsOnVibrate() {
  return Setting("vibrate");
}
void Prefbs::IsOnVibrate(bool value) {
  Setting("vibrate", value);
}

bool Prefbs::isRated() {
  return Flag("rate");
}
void Prefbs::isRated(bool value) {
  Flag("rate", value);
}

bool Prefbs::isOpenedCar(int id) {
  return Flag(CarKey("car", id));
}
void Prefbs::OpenCar(int id) {
  Flag(CarKey("car", id), true);
}

bool Prefbs::isShowedCar(int id) {
  return Flag(CarKey("cars", id));
}
void Prefbs::ShowCar(int id) {
  Flag(CarKey("cars", id), true);
}

void Prefbs::ResetSaves() {
  Preferences::DeleteAll();
}

}  // namespace stackway
