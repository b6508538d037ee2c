// The SQLite file behind the preferences store: opening it (moving a damaged file aside and
// recovering what its write-ahead log holds, falling back to reading a file the folder will not
// let us write), committing changes, and staying at its path. A store file deleted, replaced or
// written over while open would take every later write into a file nobody opens again, or lose
// what it held at the next start; so each commit, and a watch the game runs a few times a
// second, first checks that the path still names the open file as the last commit left it and,
// when it does not, writes every value into a new file there. The store remembers what the file
// holds for that. Keys and values are always bound as parameters.
#pragma once

#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/expected.h"
#include "platform/storage/folder_lock.h"
#include "platform/storage/store_paths.h"
#include "platform/storage/stored_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sw {

// Changes committed as one transaction: with `eraseAll`, every key is erased first; then each of
// `values` is stored (an empty value erases its key).
struct StoreChanges {
  bool eraseAll = false;
  StoredValues values;
  [[nodiscard]] bool empty() const { return !eraseAll && values.empty(); }
};

class StoreFile {
 public:
  // How long a write waits for a lock another connection holds (a sqlite3 shell reading the
  // file) before it fails; a failed write is written again with the next one.
  static constexpr int kBusyTimeoutMs = 500;

  // No file: reads find nothing, writes fail.
  StoreFile();
  // Takes the folder (FolderLock) and opens `path`, creating it when absent. Logs what it had to
  // do; never throws. A folder another copy of the game has opens no file.
  explicit StoreFile(std::filesystem::path path);
  ~StoreFile();
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  [[nodiscard]] bool writable() const { return writable_; }

  // The value in the file, or SQLite's reason. With no file open, the remembered value.
  [[nodiscard]] Expected<StoredValue> Read(std::string_view key);
  // What the file held after the last commit: what a read that fails falls back on.
  [[nodiscard]] StoredValue Remembered(std::string_view key) const;
  // Commits `changes` in one transaction, into the file at the path also when it is no longer
  // the one opened (see above).
  [[nodiscard]] Expected<> Commit(const StoreChanges& changes);
  // Checks that the path still names the open file as the last commit left it and, when not,
  // writes the remembered values into a new file there (logged once). Returns true when it found
  // the file changed, and so what reads give may have changed too.
  bool Watch();

 private:
  struct Closer {
    void operator()(sqlite3* db) const;
  };
  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;
  // Why a file did not open: damaged (moved aside), or not to be had (kept in memory).
  struct OpenFault {
    bool damaged = false;
    std::string reason;
  };
  using Opening = tl::expected<void, OpenFault>;
  enum class Loss { kGone, kReplaced, kWrittenOver };

  Opening OpenReadWrite();
  Opening OpenReadOnly();
  Opening Check();
  Opening Prepare();
  Opening Failed(int code);
  void Close();
  Expected<> Run(sqlite3_stmt* statement);
  Expected<> Put(const std::string& key, const StoredValue& value);
  Expected<> Transaction(const StoreChanges& changes);
  // Sets aside a -wal that has no store file left (SQLite would discard it unseen); returns the
  // name it went under.
  std::optional<std::filesystem::path> KeepOrphanedWal();
  // Renames a damaged file aside with its log (logged); nullopt when it cannot be moved.
  std::optional<std::filesystem::path> MoveDamagedAside(const std::string& reason);
  // Removes the companions SQLite made beside a damaged file when its log holds nothing.
  void DropEmptyLog();
  // Writes what the WAL set aside with `aside` holds into the new store.
  void Recover(const std::filesystem::path& aside);
  void NoteOpenedFiles();
  // Fails while the file or a companion refuses writes (made immutable or read-only under us):
  // SQLite writing into an immutable -shm it has mapped faults the process.
  [[nodiscard]] Expected<> TakesWrites() const;
  void LeaveLogUnfolded();
  // Whether the file, changed in place by another program, still reads as a whole store (with
  // our log over it), through a connection of its own.
  [[nodiscard]] bool ReadsWhole() const;
  void StopWriting(const std::string& why);
  void Rewrite(Loss loss);
  void Swap(StoreFile& other);

  std::filesystem::path path_;
  FolderLock lock_;
  std::unique_ptr<sqlite3, Closer> db_;
  Statement select_, upsert_, erase_, eraseAll_;
  bool writable_ = false;
  std::string unavailable_ = "no store file is open";
  // The store file and its companions as the connection opened them (kCompanions order), and the
  // companions' paths; the store file as the last commit left it, while writes follow the path.
  std::optional<FileIdentity> opened_[1 + std::size(kCompanions)];
  std::filesystem::path companions_[std::size(kCompanions)];
  std::optional<FileStamp> committed_;
  bool followsPath_ = false;
  StoredValues values_;
};

}  // namespace sw
