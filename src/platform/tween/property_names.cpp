#include "platform/tween/property_names.h"

#include <deque>
#include <stdexcept>

namespace sw {
namespace {

// A deque keeps its strings in place as it grows. A game names a handful of properties, so a
// linear search is the quickest lookup.
std::deque<std::string>& Names() {
  static std::deque<std::string> names;
  return names;
}

}  // namespace

PropertyId InternProperty(std::string_view name) {
  auto& names = Names();
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<PropertyId>(i);
  }
  names.emplace_back(name);
  return static_cast<PropertyId>(names.size() - 1);
}

const std::string& PropertyName(PropertyId id) {
  auto& names = Names();
  if (id >= names.size()) throw std::out_of_range("unknown property id " + std::to_string(id));
  return names[id];
}

}  // namespace sw
