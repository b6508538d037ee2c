/*
 * Copies the game's stored progress out of the preferences store into a list, and writes such a
 * list back. Both work on whichever store is open at the call.
 */
#include "game/replay/progress_snapshot.h"

#include <set>
#include <string>

#include "game/core/car_complete.h"
#include "game/progress/store_keys.h"
#include "platform/storage/preferences.h"

namespace stackway {
namespace {

// Car ids as the per-car keys use them: the catalogue's carIds and list positions.
std::set<int> CarIds() {
  // The set drops ids that are both a position and a carId, and its sorting fixes the order:
  // positions 0, 1 with carIds 0, 5 give 0, 1, 5.
  std::set<int> ids;
  const CarComplete& catalogue = ConfigAsset<CarComplete>();
  for (size_t i = 0; i < catalogue.carEdits.size(); ++i) {
    ids.insert(static_cast<int>(i));
    ids.insert(catalogue.carEdits[i].carId);
  }
  return ids;
}

}  // namespace

std::vector<StoredPref> TakeProgressSnapshot() {
  using sw::Preferences;
  std::vector<StoredPref> snapshot;
  auto integer = [&](const std::string& key) {
    // An absent key is left out, so "never set" stays distinct from a stored 0.
    if (Preferences::HasKey(key)) snapshot.push_back({key, Preferences::GetInt(key)});
  };
  for (const char* key : StoreKeys::Integers)
    integer(key);
  for (const char* key : StoreKeys::Texts)
    if (Preferences::HasKey(key)) snapshot.push_back({key, Preferences::GetString(key)});
  for (int id : CarIds()) {
    integer(StoreKeys::CarKey(StoreKeys::OwnedCar, id));
    integer(StoreKeys::CarKey(StoreKeys::OfferedCar, id));
  }
  return snapshot;
}

void RestoreProgressSnapshot(const std::vector<StoredPref>& snapshot) {
  // Keys missing from the snapshot keep whatever the store already holds.
  for (const StoredPref& p : snapshot) {
    if (const int* n = std::get_if<int>(&p.value))
      sw::Preferences::SetInt(p.key, *n);
    else
      sw::Preferences::SetString(p.key, std::get<std::string>(p.value));
  }
}

}  // namespace stackway
