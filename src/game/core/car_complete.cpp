/*
 * Picks the car to offer at a level, looks entries up by carId and checks the catalogue's
 * numbering. The lookups by id go through Find, a linear search, so they work even where list
 * positions and ids disagree. Problems only gathers messages; OnLoaded logs them and leaves the
 * catalogue as it was loaded.
 */
#include "game/core/car_complete.h"

#include <algorithm>
#include <stdexcept>

#include "game/progress/progress.h"
#include "platform/engine/log.h"

namespace stackway {

int CarComplete::GetCar(int scene, bool& completed) {
  std::vector<const CarEditComplete*> candidates;
  for (const auto& car : carEdits)
    if (!car.isOpened && car.openWhichLevel <= scene) candidates.push_back(&car);
  if (candidates.empty()) return -1;
  // Highest unlock level first; the stable sort keeps list order among equals. At scene 5, unlock
  // levels 2, 4, 4 and 7 leave 4, 4, 2, so the earlier 4 is chosen.
  std::stable_sort(candidates.begin(), candidates.end(), [](const auto* a, const auto* b) {
    return a->openWhichLevel > b->openWhichLevel;
  });
  int id = candidates.front()->carId;
  // Once the best car is owned, nothing is offered until a higher unlock level is reached.
  if (Progress::isOpenedCar(id)) return -1;
  completed = true;
  Progress::ShowCar(id);
  return id;
}

sw::GameObject* CarComplete::GetCar(int id) const {
  const CarEditComplete& car = GetCarEdits(id);
  // Found, so entry 0 exists.
  return car.carObject ? car.carObject.get() : carEdits.front().carObject.get();
}

const CarComplete::CarEditComplete& CarComplete::GetCarEdits(int id) const {
  if (const CarEditComplete* car = Find(id)) return *car;
  throw std::out_of_range("CarComplete '" + name() + "': no car has carId " + std::to_string(id));
}

// Among entries sharing an id, the first wins.
const CarComplete::CarEditComplete* CarComplete::Find(int id) const {
  for (const auto& car : carEdits)
    if (car.carId == id) return &car;
  return nullptr;
}

std::vector<std::string> CarComplete::Problems() const {
  std::vector<std::string> problems;
  for (size_t k = 0; k < carEdits.size(); ++k) {
    if (carEdits[k].carId != static_cast<int>(k))
      problems.push_back("carEdits[" + std::to_string(k) + "] ('" + carEdits[k].carName +
                         "'): carId is " + std::to_string(carEdits[k].carId) + ", expected " +
                         std::to_string(k));
  }
  // Fewer than the entries is allowed: with 5 entries, 0 to 5 pass and 6 is reported.
  if (carCount < 0 || static_cast<size_t>(carCount) > carEdits.size())
    problems.push_back("carCount is " + std::to_string(carCount) + " but there are " +
                       std::to_string(carEdits.size()) + " entries");
  return problems;
}

void CarComplete::OnLoaded() {
  for (const auto& problem : Problems())
    sw::Debug::LogError("assets/" + name() + ".json: " + problem);
}

}  // namespace stackway
