// The SQLite file behind the preferences store: opening it (moving a damaged file aside, falling
// back to reading a file the folder will not let us write), the four statements the store runs,
// and staying at its path: a store file deleted or replaced while open would take every later
// write into a file nobody opens again, so each write (and the close) first checks that the path
// still names the open file and, when it does not, carries every value over to a new file there.
// Keys and values are always bound as parameters.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/storage/store_paths.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sw {

// What a key holds: nothing, an integer or a string.
using StoredValue = std::variant<std::monostate, std::int64_t, std::string>;

class StoreFile {
 public:
  // No file: reads find nothing, writes fail.
  StoreFile();
  // Opens `path`, creating it when absent. Logs what it had to do; never throws.
  explicit StoreFile(std::filesystem::path path);
  ~StoreFile();
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  [[nodiscard]] bool writable() const { return writable_; }

  // Each returns false with `reason` set when SQLite refused. Values of types the store never
  // writes (real numbers, blobs: only a hand-edited file has them) read as nothing.
  bool Read(std::string_view key, StoredValue& value, std::string& reason);
  // Writes `value` under `key` in one transaction; an empty value erases the key. Writes go to the
  // file at the path, also when it is no longer the one opened (see above).
  bool Write(std::string_view key, const StoredValue& value, std::string& reason);
  bool EraseAll(std::string& reason);

 private:
  struct Closer {
    void operator()(sqlite3* db) const;
  };
  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

  enum class Outcome { kOpened, kDamaged, kUnavailable };

  Outcome OpenReadWrite(std::string& reason);
  Outcome OpenReadOnly(std::string& reason);
  Outcome Check(std::string& reason);
  Outcome Prepare(std::string& reason);
  Outcome Fail(int code, std::string& reason);
  void Close();
  bool Run(sqlite3_stmt* statement, std::string& reason);
  // Sets aside a -wal that has no store file left (SQLite would discard it unseen).
  void KeepOrphanedWal();
  void NoteOpenedFiles();
  // Checks with one stat() that the path still names the open file; when not, follows it.
  void StayAtPath();
  void FollowPath(bool replaced);
  bool CopyInto(const StoreFile& fresh, int& copied, std::string& reason);
  void Swap(StoreFile& other);

  std::filesystem::path path_;
  std::unique_ptr<sqlite3, Closer> db_;
  Statement select_, upsert_, erase_, eraseAll_;
  bool writable_ = false;
  std::string unavailable_ = "no store file is open";
  // The store file and its companions as the connection opened them (kCompanions order);
  // whether writes still follow the path; whether it was lost (no new file could be made there).
  std::optional<FileIdentity> opened_[1 + std::size(kCompanions)];
  bool followsPath_ = false;
  bool pathLost_ = false;
};

}  // namespace sw
