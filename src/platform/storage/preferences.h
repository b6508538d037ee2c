// The preferences store the app opened at start, for code that has no store of its own to hold
// (the game's progress layer). Before Open, and after Close, it is a store without a file: values
// live in memory only and every write logs that it was not saved.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sw {

class PreferencesStore;

class Preferences {
 public:
  // Opens folder/prefs.sqlite3 (see PreferencesStore), replacing the store opened before.
  static void Open(const std::filesystem::path& folder);
  static void Close();
  static PreferencesStore& Store();

  [[nodiscard]] static int GetInt(std::string_view key);
  static void SetInt(std::string_view key, int value);
  [[nodiscard]] static std::string GetString(std::string_view key);
  static void SetString(std::string_view key, std::string_view value);
  [[nodiscard]] static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // See PreferencesStore::Watch; StoreWatch calls it while the game runs.
  static void Watch();
};

}  // namespace sw
