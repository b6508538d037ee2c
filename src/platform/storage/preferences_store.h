// The key-value preferences store: integers and strings by key, kept in one SQLite file,
// prefs.sqlite3 in the data folder, table prefs(key, value). Every write is one committed
// transaction (WAL mode, synchronous FULL), so a process killed at any moment keeps every value
// written before. Reads go to the file; nothing is cached, but changeCount() tells a reader that
// polls a value whether it can have changed.
//
// Failures never stop play:
// - a data folder another copy of the game has open is left alone: this store opens no file and
//   keeps its values in memory (the game refuses to start on such a folder before it gets here);
// - a file that is not a readable store is moved aside to prefs.sqlite3.damaged-<timestamp>
//   (never overwritten), and what its write-ahead log holds goes into a fresh store;
// - a file deleted, replaced or written over while open is noticed by Watch (a few times a
//   second) or at the next write or the close: the values go on in a new file at the path, so
//   the next start finds them;
// - a write the file refuses (a full disk, a lock held too long, a read-only or missing folder)
//   is logged with its key and reason; its value stays readable, and it is written again with
//   the next write that commits, in the same transaction.
//
// Log lines (sw::Debug), one per event, so tools and tests can follow what was acknowledged:
//   prefs: stored <key>=<integer>        an integer write committed to the file
//   prefs: stored <key>="<text>"         a string write committed ("\" \\ and control characters
//                                        escaped as \" \\ \n \t \xHH)
//   prefs: deleted <key>                 a key erased in the file
//   prefs: deleted all                   every key erased in the file
//   error: prefs: could not store <key>: <reason>; kept in memory for this run
//   prefs: writing again <N> changes that failed before   (then one line for each, as above)
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/expected.h"
#include "platform/storage/store_file.h"

namespace sw {

class PreferencesStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";

  // Opens folder/prefs.sqlite3, creating it when absent. Never throws.
  explicit PreferencesStore(const std::filesystem::path& folder);
  // A store without a file: every write fails (and is logged) and lives in memory.
  PreferencesStore();
  // Writes once more what failed before, so a failure late in a run costs nothing when the
  // disk takes writes again by its end.
  ~PreferencesStore();

  // Grows whenever a value read through any store of this process may have changed: a write, an
  // erase, a store opened or closed. A value read since it last moved reads the same again.
  [[nodiscard]] static std::uint64_t changeCount();

  // Absent keys, and keys holding the other type, read 0 or the empty string. Stored integers
  // outside the 32-bit range (only a hand-edited file holds them) read 0 as well.
  [[nodiscard]] int GetInt(std::string_view key);
  [[nodiscard]] std::string GetString(std::string_view key);
  [[nodiscard]] bool HasKey(std::string_view key);

  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Notices damage done to the file from outside (see StoreFile::Watch); the game calls it a few
  // times a second. Costs a stat() and three access() calls when nothing happened.
  void Watch();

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
  // Writes `value` (an empty value erases the key).
  void Write(std::string_view key, StoredValue value);
  // Commits the changes that failed before together with `changes`; on failure they all wait for
  // the next commit. Logs the outcome: what failed as `what` and what that means meanwhile.
  void Commit(StoreChanges changes, const std::string& what, std::string_view meanwhile);
  // Writes what failed before on its own (at the close).
  void CommitUnsaved();
  // The file committed and, with a commit copy, the copy kept it.
  [[nodiscard]] Expected<> Kept();
  static void LogStored(const StoreChanges& changes);

  StoreFile file_;
  CommitCopy copy_;
  // Changes whose commit failed, waiting for the next one; reads see them before the file (an
  // erase-all among them hides every value the file holds).
  StoreChanges unsaved_;
};

}  // namespace sw
