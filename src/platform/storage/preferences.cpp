/*
 * Forwards static preference calls to one PreferencesStore shared by the whole process and held in
 * a function-local static. Open and Close replace or drop that store, and Store() makes one in
 * memory when none is open, so a getter or setter need not wait for Open.
 */
#include "platform/storage/preferences.h"

#include <memory>

#include "platform/storage/preferences_store.h"

namespace sw {
namespace {

std::unique_ptr<PreferencesStore>& Current() {
  static std::unique_ptr<PreferencesStore> store;
  return store;
}

}  // namespace

void Preferences::Open(const std::filesystem::path& folder) {
  // The old store closes first, so reopening the same folder never has two connections.
  Current().reset();
  Current() = std::make_unique<PreferencesStore>(folder);
}

void Preferences::Close() {
  Current().reset();
}

PreferencesStore& Preferences::Store() {
  if (!Current()) Current() = std::make_unique<PreferencesStore>();
  return *Current();
}

int Preferences::GetInt(std::string_view key) {
  return Store().GetInt(key);
}
void Preferences::SetInt(std::string_view key, int value) {
  Store().SetInt(key, value);
}
std::string Preferences::GetString(std::string_view key) {
  return Store().GetString(key);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
  Store().SetString(key, value);
}
bool Preferences::HasKey(std::string_view key) {
  return Store().HasKey(key);
}
void Preferences::DeleteKey(std::string_view key) {
  Store().DeleteKey(key);
}
void Preferences::DeleteAll() {
  Store().DeleteAll();
}
void Preferences::Watch() {
  // Watches only a store that exists already, so polling does not create one in memory.
  if (Current()) Current()->Watch();
}

}  // namespace sw
