// The names progress is stored under, in one place: Progress reads and writes them, and a
// recording's snapshot of stored progress walks the same lists.
#pragma once

#include <string>
#include <string_view>

namespace stackway::StoreKeys {

inline constexpr const char* Coin = "coin";
inline constexpr const char* FirstOpen = "firstOpen";
inline constexpr const char* Name = "name";
inline constexpr const char* YourCar = "yourCar";
inline constexpr const char* Level = "level";
inline constexpr const char* Color = "color";
inline constexpr const char* Sound = "sound";
inline constexpr const char* Vibrate = "vibrate";
inline constexpr const char* Rate = "rate";
// Per car: OwnedCar + id and OfferedCar + id (see CarKey).
inline constexpr const char* OwnedCar = "car";
inline constexpr const char* OfferedCar = "cars";

// Every key that holds an integer, and every key that holds text (per-car keys aside).
inline constexpr const char* Integers[] = {Coin,  FirstOpen, YourCar, Level,
                                           Color, Sound,     Vibrate, Rate};
inline constexpr const char* Texts[] = {Name};

// The car id in plain decimal: "car12", "cars3", "car-1".
inline std::string CarKey(std::string_view prefix, int id) {
  return std::string(prefix) + std::to_string(id);
}

}  // namespace stackway::StoreKeys
