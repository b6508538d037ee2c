/*
 * Layers values kept in memory over an SQLite file, so a failed write still reads back during the
 * run. Every setter and single-key delete goes through Write, which tries the file, then the
 * optional commit copy, and falls back to memory. Reads look in memory first, then in the file
 * unless a failed erase-all has hidden it. A counter shared by all stores moves on each change.
 */
#include "platform/storage/preferences_store.h"

#include <atomic>
#include <limits>

#include "platform/engine/log.h"

namespace sw {
namespace {

// A string as it appears in a log line: quoted, one line, unambiguous.
std::string Quoted(std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  // The bytes are unsigned so that UTF-8 bytes from 0x80 up pass through unchanged instead of
  // comparing below 0x20. Byte 0x1f becomes \x1f: the high four bits give 1, the low four f.
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xf];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

std::string Described(std::string_view key, const StoredValue& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value))
    return std::string(key) + "=" + std::to_string(*number);
  if (const auto* text = std::get_if<std::string>(&value))
    return std::string(key) + "=" + Quoted(*text);
  return std::string(key);
}

std::atomic<std::uint64_t> changes{0};

void Changed() {
  changes.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

PreferencesStore::PreferencesStore() {
  Changed();
}

PreferencesStore::PreferencesStore(const std::filesystem::path& folder)
    : file_(folder / kFileName) {
  Changed();
}

PreferencesStore::~PreferencesStore() {
  Changed();
}

std::uint64_t PreferencesStore::changeCount() {
  return changes.load(std::memory_order_relaxed);
}

int PreferencesStore::GetInt(std::string_view key) {
  StoredValue value = Read(key);
  const auto* number = std::get_if<std::int64_t>(&value);
  // Checked before the cast, which would otherwise turn 4294967297 into 1.
  if (!number || *number < std::numeric_limits<int>::min() ||
      *number > std::numeric_limits<int>::max())
    return 0;
  return static_cast<int>(*number);
}

std::string PreferencesStore::GetString(std::string_view key) {
  StoredValue value = Read(key);
  auto* text = std::get_if<std::string>(&value);
  return text ? std::move(*text) : std::string();
}

bool PreferencesStore::HasKey(std::string_view key) {
  return !std::holds_alternative<std::monostate>(Read(key));
}

void PreferencesStore::SetInt(std::string_view key, int value) {
  Write(key, std::int64_t{value});
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
  Write(key, std::string(value));
}

void PreferencesStore::DeleteKey(std::string_view key) {
  Write(key, std::monostate{});
}

void PreferencesStore::DeleteAll() {
  Changed();
  std::string reason;
  unsaved_.clear();
  // The copy is asked only after the file has erased, and whichever fails supplies the reason. A
  // later successful erase-all clears the flag, so the file is read again.
  fileValuesHidden_ = !file_.EraseAll(reason) || !Kept(reason);
  if (fileValuesHidden_) {
    Debug::LogError("prefs: could not delete all keys: " + reason +
                    "; the store reads empty for this run");
    return;
  }
  Debug::Log("prefs: deleted all");
}

StoredValue PreferencesStore::Read(std::string_view key) {
  // A failed delete is held here as an empty value: if the file still has coins=5, the key reads
  // as absent.
  if (auto it = unsaved_.find(key); it != unsaved_.end()) return it->second;
  if (fileValuesHidden_) return {};
  StoredValue value;
  std::string reason;
  if (!file_.Read(key, value, reason))
    Debug::LogError("prefs: could not read " + std::string(key) + ": " + reason);
  return value;
}

void PreferencesStore::Write(std::string_view key, StoredValue value) {
  Changed();
  bool erasing = std::holds_alternative<std::monostate>(value);
  std::string reason;
  if (!file_.Write(key, value, reason) || !Kept(reason)) {
    Debug::LogError(std::string("prefs: could not ") + (erasing ? "delete " : "store ") +
                    std::string(key) + ": " + reason + "; kept in memory for this run");
    unsaved_.insert_or_assign(std::string(key), std::move(value));
    return;
  }
  // Logged before the value is moved from below. After an ordinary success the older memory copy
  // must go, since Read would prefer it to the newer value in the file.
  Debug::Log((erasing ? "prefs: deleted " : "prefs: stored ") + Described(key, value));
  // While the file still holds values a failed erase-all hid, the memory copy stays the truth.
  if (fileValuesHidden_)
    unsaved_.insert_or_assign(std::string(key), std::move(value));
  else if (auto it = unsaved_.find(key); it != unsaved_.end())
    unsaved_.erase(it);
}

}  // namespace sw
