// What the store keeps under a key, and the SQL that keeps it: one table, integers as SQLite
// integers and strings as text.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace sw {

// What a key holds: nothing, an integer or a string.
using StoredValue = std::variant<std::monostate, std::int64_t, std::string>;
// Every key of a store with its value (none holds nothing).
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

// The value column has no declared type, so integers stay integers and text stays text.
inline constexpr const char* kCreatePrefsTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";
inline constexpr const char* kSelectAllPrefs = "SELECT key, value FROM prefs";

}  // namespace sw
