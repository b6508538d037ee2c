/*
 * Reads stored choices through Progress and replaces those out of range with 0, without writing
 * anything back.
 */
#include "game/progress/play_values.h"

#include <set>
#include <string>
#include <utility>

#include "game/progress/progress.h"
#include "platform/engine/log.h"

namespace stackway {
namespace {

// `value` when it lies in [min, max), else 0 with one log line per key and value.
int Checked(const char* key, int value, int min, int max) {
  // `max` is exclusive: a stored colour of 4 fails against 0 and 4, and the log names the range
  // 0..3.
  if (value >= min && value < max) return value;
  static std::set<std::pair<std::string, int>> reported;
  if (reported.emplace(key, value).second)
    sw::Debug::LogWarning("prefs: stored " + std::string(key) + "=" + std::to_string(value) +
                          " is outside " + std::to_string(min) + ".." + std::to_string(max - 1) +
                          "; playing with 0 (the stored value stays)");
  return 0;
}

}  // namespace

int PlayValues::Color() {
  return Checked("color", Progress::ColorChoice(), 0, 4);
}

// An empty catalogue still gets the range 0..0, so position 0 passes without a warning.
int PlayValues::Car(int carCount) {
  return Checked("yourCar", Progress::SelectedCar(), 0, carCount > 0 ? carCount : 1);
}

// Only negative levels reach Checked, which turns them into 0.
int PlayValues::Level() {
  int level = Progress::LastLevel();
  return level < 0 ? Checked("level", level, 0, 1) : level;
}

}  // namespace stackway
