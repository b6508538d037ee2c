/*
 * Gets the values out of a lone write-ahead log by letting SQLite replay it. ReadWal clears the
 * scratch path, then ReadThroughScratch takes the page size from the log's header, builds a blank
 * store of that size, copies the log beside it and reads all rows through a fresh connection. The
 * log itself is only read.
 */
#include "platform/storage/wal_reader.h"

#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <system_error>

#include "platform/storage/sqlite_rows.h"
#include "platform/storage/store_paths.h"

namespace sw {
namespace {

namespace fs = std::filesystem;

// A WAL starts with its magic number (two, for the two checksum byte orders) and its page size.
Expected<int> WalPageSize(const fs::path& wal) {
  std::array<unsigned char, 12> header{};
  std::ifstream in(wal, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size()))
    return Fail(wal.string() + " is too short to be a write-ahead log");
  // Header words are big-endian: bytes 00 00 10 00 at offset 8 give 4096.
  auto word = [&header](int at) {
    return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
           std::uint32_t{header[at + 2]} << 8 | std::uint32_t{header[at + 3]};
  };
  // Clearing the lowest bit lets both 0x377f0682 and 0x377f0683 pass.
  if ((word(0) & ~1u) != 0x377f0682u) return Fail(wal.string() + " is not a write-ahead log");
  std::uint32_t pageSize = word(8);
  // A power of two shares no bit with the number below it: 4096 & 4095 is 0, while 5000 & 4999 is
  // 4992.
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
    return Fail(wal.string() + " names no valid page size");
  return static_cast<int>(pageSize);
}

void RemoveWithCompanions(const fs::path& file) {
  std::error_code ec;
  fs::remove(file, ec);
  for (const char* companion : kCompanions)
    fs::remove(WithSuffix(file, companion), ec);
}

// Keeps the first failure in rc_: after a failed open or statement, Exec runs nothing more and
// reports an error.
class Connection {
 public:
  explicit Connection(const fs::path& file) {
    rc_ = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  }
  ~Connection() { sqlite3_close_v2(db_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  sqlite3* get() const { return db_; }
  Expected<> Exec(const std::string& sql) {
    if (rc_ == SQLITE_OK) rc_ = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc_ != SQLITE_OK) return Fail(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc_));
    return {};
  }

 private:
  sqlite3* db_ = nullptr;
  int rc_ = SQLITE_OK;
};

// A blank store in WAL format: closing it folds its own log in, leaving one file.
Expected<> MakeBlankStore(const fs::path& file, int pageSize) {
  Connection blank(file);
  // The page size has to come first, since it is fixed once the database is in WAL mode.
  return blank.Exec("PRAGMA page_size=" + std::to_string(pageSize) + "; PRAGMA journal_mode=WAL; " +
                    kCreatePrefsTable);
}

Expected<StoredValues> ReadThroughScratch(const fs::path& wal, const fs::path& scratch) {
  Expected<int> pageSize = WalPageSize(wal);
  if (!pageSize) return Fail(pageSize.error().message);
  if (auto made = MakeBlankStore(scratch, *pageSize); !made)
    return Fail("no scratch store could be made at " + scratch.string() + " (" +
                made.error().message + ")");
  std::error_code ec;
  // copy_file refuses an existing target, so this relies on the blank store's connection having
  // closed and taken its own log with it.
  fs::copy_file(wal, WithSuffix(scratch, kCompanions[0]), ec);
  if (ec) return Fail("it could not be copied beside a scratch store (" + ec.message() + ")");
  Connection reader(scratch);
  // The scratch goes: folding the log into it on close would only cost time.
  sqlite3_db_config(reader.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // Brings out a failed open, which the constructor only records, before the handle is used for
  // reading.
  if (auto opened = reader.Exec("SELECT 1"); !opened) return Fail(opened.error().message);
  return ReadAllValues(reader.get());
}

}  // namespace

Expected<StoredValues> ReadWal(const fs::path& wal, const fs::path& scratch) {
  // Whatever is at the scratch path is deleted, so callers must pass a name that holds nothing to
  // keep.
  RemoveWithCompanions(scratch);
  Expected<StoredValues> values = ReadThroughScratch(wal, scratch);
  RemoveWithCompanions(scratch);
  return values;
}

}  // namespace sw
