// The key-value preferences store: integers and strings by key, kept in one SQLite file,
// prefs.sqlite3 in the data folder, table prefs(key, value). Every write is one committed
// transaction (WAL mode, synchronous FULL), so a process killed at any moment keeps every value
// written before. Reads go to the file; nothing is cached, but changeCount() tells a reader that
// polls a value whether it can have changed.
//
// Failures never stop play:
// - a file that is not a readable store is moved aside to prefs.sqlite3.damaged-<timestamp>
//   (never overwritten) and a fresh store is started;
// - a file deleted or replaced while open is noticed at the next write (or the close): the
//   values go on in a new file at the path, so the next start finds them;
// - a folder that cannot hold the store (read-only, full, missing) leaves the store running on
//   the values in memory: each failed write is logged with its key and reason, and the value
//   stays readable for the rest of the run.
//
// Log lines (sw::Debug), one per event, so tools and tests can follow what was acknowledged:
//   prefs: stored <key>=<integer>        an integer write committed to the file
//   prefs: stored <key>="<text>"         a string write committed ("\" \\ and control characters
//                                        escaped as \" \\ \n \t \xHH)
//   prefs: deleted <key>                 a key erased in the file
//   prefs: deleted all                   every key erased in the file
//   error: prefs: could not store <key>: <reason>; kept in memory for this run
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/storage/store_file.h"

namespace sw {

class PreferencesStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";

  // Opens folder/prefs.sqlite3, creating it when absent. Never throws.
  explicit PreferencesStore(const std::filesystem::path& folder);
  // A store without a file: every write fails (and is logged) and lives in memory.
  PreferencesStore();
  ~PreferencesStore();

  // Grows whenever a value read through any store of this process may have changed: a write, an
  // erase, a store opened or closed. A value read since it last moved reads the same again.
  [[nodiscard]] static std::uint64_t changeCount();

  // Absent keys, and keys holding the other type, read 0 or the empty string. Stored integers
  // outside the 32-bit range (only a hand-edited file holds them) read 0 as well.
  int GetInt(std::string_view key);
  std::string GetString(std::string_view key);
  bool HasKey(std::string_view key);

  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Called after each committed write with the store file's path: a platform whose files do not
  // outlive the page keeps a copy of the whole file elsewhere. A write it cannot copy fails
  // (logged, kept in memory) like one the file refused, so no write is acknowledged that a reload
  // loses.
  using CommitCopy = std::function<bool(const std::filesystem::path& file, std::string& reason)>;
  void CopyEachCommit(CommitCopy copy) { copy_ = std::move(copy); }

  // True while writes reach the file (a read-only or missing store runs on memory).
  [[nodiscard]] bool writable() const { return file_.writable(); }
  [[nodiscard]] const std::filesystem::path& path() const { return file_.path(); }

 private:
  StoredValue Read(std::string_view key);
  // Writes `value` (an empty value erases the key); a failed write lands in `unsaved_`.
  void Write(std::string_view key, StoredValue value);

  // True when the committed file is kept, by the file itself or by the commit copy.
  bool Kept(std::string& reason) const { return !copy_ || copy_(file_.path(), reason); }

  StoreFile file_;
  CommitCopy copy_;
  // Values whose write failed; reads see them before the file. An empty value is an erased key.
  std::map<std::string, StoredValue, std::less<>> unsaved_;
  // Set when erasing everything failed: the file's older values no longer count this run.
  bool fileValuesHidden_ = false;
};

}  // namespace sw
