#include "game/replay/progress_snapshot.h"

#include <set>
#include <string>

#include "game/core/car_complete.h"
#include "platform/storage/preferences.h"

namespace stackway {
namespace {

constexpr const char* kIntegerKeys[] = {"coin",  "firstOpen", "yourCar", "level",
                                        "color", "sound",     "vibrate", "rate"};
constexpr const char* kTextKeys[] = {"name"};

// Car ids as the per-car keys use them: the catalogue's carIds and list positions.
std::set<int> CarIds() {
  std::set<int> ids;
  if (CarComplete* catalogue = CarComplete::Instance()) {
    for (size_t i = 0; i < catalogue->carEdits.size(); ++i) {
      ids.insert(static_cast<int>(i));
      ids.insert(catalogue->carEdits[i].carId);
    }
  }
  return ids;
}

}  // namespace

std::vector<StoredPref> TakeProgressSnapshot() {
  using sw::Preferences;
  std::vector<StoredPref> snapshot;
  auto integer = [&](const std::string& key) {
    if (Preferences::HasKey(key)) snapshot.push_back({key, Preferences::GetInt(key)});
  };
  for (const char* key : kIntegerKeys)
    integer(key);
  for (const char* key : kTextKeys)
    if (Preferences::HasKey(key)) snapshot.push_back({key, Preferences::GetString(key)});
  for (int id : CarIds()) {
    integer("car" + std::to_string(id));
    integer("cars" + std::to_string(id));
  }
  return snapshot;
}

void RestoreProgressSnapshot(const std::vector<StoredPref>& snapshot) {
  for (const StoredPref& p : snapshot) {
    if (const int* n = std::get_if<int>(&p.value))
      sw::Preferences::SetInt(p.key, *n);
    else
      sw::Preferences::SetString(p.key, std::get<std::string>(p.value));
  }
}

}  // namespace stackway
