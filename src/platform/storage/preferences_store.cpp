/*
 * Serves typed reads and writes of preferences over a StoreFile and keeps what the file refused.
 * Each setter and eraser becomes a StoreChanges that goes through Commit, which joins it with the
 * earlier failures in unsaved_ and then either clears or refills that set. Reads look in unsaved_
 * first, then in the file, then in the values the file object remembers. A process-wide counter
 * moves with these events so that pollers know when to read again.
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
  // Unsigned, so a UTF-8 byte such as 0xc3 is not negative, fails the test for control characters
  // and goes out unchanged.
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
      // Two hex digits, high half first: byte 0x1b gives 1 and b, so the log shows \x1b.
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

std::string ChangesThatFailed(std::size_t count) {
  return "prefs: writing again " + std::to_string(count) + (count == 1 ? " change" : " changes") +
         " that failed before";
}

// Shared by all stores of the process. Relaxed order is enough for the count itself; it does not
// order access to other data.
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
  // Runs while file_ is still open, since members are destroyed after this body.
  CommitUnsaved();
  Changed();
}

std::uint64_t PreferencesStore::changeCount() {
  return changes.load(std::memory_order_relaxed);
}

int PreferencesStore::GetInt(std::string_view key) {
  StoredValue value = Read(key);
  const auto* number = std::get_if<std::int64_t>(&value);
  // Checked before the cast: a stored 3000000000 is above 2147483647 and reads 0 rather than a
  // wrapped number.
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

void PreferencesStore::Write(std::string_view key, StoredValue value) {
  Changed();
  // Asked before the move below, which leaves value unspecified.
  bool erasing = std::holds_alternative<std::monostate>(value);
  StoreChanges change;
  change.values.emplace(key, std::move(value));
  Commit(std::move(change), (erasing ? "delete " : "store ") + std::string(key),
         "kept in memory for this run");
}

void PreferencesStore::DeleteAll() {
  Changed();
  Commit(StoreChanges{true, {}}, "delete all keys", "the store reads empty for this run");
}

void PreferencesStore::Watch() {
  if (file_.Watch()) Changed();
}

StoredValue PreferencesStore::Read(std::string_view key) {
  // An erase that failed is kept here as an empty value, so the key reads as absent even though
  // the file still holds it.
  if (auto it = unsaved_.values.find(key); it != unsaved_.values.end()) return it->second;
  if (unsaved_.eraseAll) return {};
  Expected<StoredValue> value = file_.Read(key);
  if (value) return std::move(*value);
  Debug::LogError("prefs: could not read " + std::string(key) + ": " + value.error().message +
                  "; using the value it held");
  return file_.Remembered(key);
}

Expected<> PreferencesStore::Kept() {
  std::string reason;
  if (!copy_ || copy_(file_.path(), reason)) return {};
  return Fail(reason);
}

void PreferencesStore::Commit(StoreChanges changes, const std::string& what,
                              std::string_view meanwhile) {
  // An erase-all among the new changes makes what failed before moot.
  StoreChanges again = changes.eraseAll ? StoreChanges() : std::move(unsaved_);
  // A key written anew replaces its failed value: with a=1 and b=2 waiting, storing b=3 leaves
  // again as a=1 and all as a=1, b=3, so the log names each key once.
  for (const auto& change : changes.values)
    again.values.erase(change.first);
  StoreChanges all = again;
  all.eraseAll = all.eraseAll || changes.eraseAll;
  for (auto& [key, value] : changes.values)
    all.values.insert_or_assign(key, value);
  Expected<> done = file_.Commit(all);
  // A failed copy counts as a failed write though the file has it: the change goes to unsaved_ and
  // is committed again, which is harmless because storing or erasing twice ends the same.
  if (done) done = Kept();
  if (!done) {
    Debug::LogError("prefs: could not " + what + ": " + done.error().message + "; " +
                    std::string(meanwhile));
    unsaved_ = std::move(all);
    return;
  }
  unsaved_ = {};
  if (!again.empty()) Debug::Log(ChangesThatFailed(again.values.size() + (again.eraseAll ? 1 : 0)));
  LogStored(again);
  LogStored(changes);
}

void PreferencesStore::CommitUnsaved() {
  if (unsaved_.empty()) return;
  std::size_t count = unsaved_.values.size() + (unsaved_.eraseAll ? 1 : 0);
  Expected<> done = file_.Commit(unsaved_);
  if (done) done = Kept();
  if (!done) {
    Debug::LogError("prefs: the " + std::to_string(count) +
                    " changes that failed before could not be written at the close either (" +
                    done.error().message + ")");
    return;
  }
  Debug::Log(ChangesThatFailed(count));
  LogStored(unsaved_);
  unsaved_ = {};
}

void PreferencesStore::LogStored(const StoreChanges& changes) {
  if (changes.eraseAll) Debug::Log("prefs: deleted all");
  for (const auto& [key, value] : changes.values)
    Debug::Log(
        (std::holds_alternative<std::monostate>(value) ? "prefs: deleted " : "prefs: stored ") +
        Described(key, value));
}

}  // namespace sw
