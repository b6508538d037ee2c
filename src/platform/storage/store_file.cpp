/*
 * Keeps key-value rows in an SQLite file and reports a failed operation with a reason, leaving the
 * fallback in memory to the caller. Opening first sets aside a write-ahead log that lost its
 * store, then tries read-write, then a fresh file in place of a damaged one, and finally
 * read-only. Writes, erases and the destructor first compare the file at the path with the one
 * opened; if it differs, the rows are copied to a new file there and the connections swapped.
 * Reads skip that check and use the open connection.
 */
#include "platform/storage/store_file.h"

#include <sqlite3.h>

#include <system_error>
#include <utility>

#include "platform/engine/log.h"

namespace sw {
namespace {

namespace fs = std::filesystem;

// The value column has no declared type, so integers stay integers and text stays text.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";
constexpr const char* kSelect = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kErase = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kEraseAll = "DELETE FROM prefs";

// Extended result codes carry the primary code in their low byte: 779 & 0xff is 11,
// SQLITE_CORRUPT. Other failures, such as a lock or a missing permission, must not count as
// damage, because damage gets the file moved aside.
bool IsDamage(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A file URI for read-only opening: characters with a meaning in URIs are percent-encoded.
std::string FileUri(const fs::path& path) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : path.native()) {
    // A '?' in a folder name would otherwise start the query part: "/a?b" becomes
    // "file:/a%3Fb?mode=ro&immutable=1".
    if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0xf];
    } else {
      uri += static_cast<char>(c);
    }
  }
  // immutable: a folder we cannot write holds no WAL index, so read the main file as it stands.
  return uri + "?mode=ro&immutable=1";
}

// Resets a statement after use so it holds no lock and no stale bindings.
class Use {
 public:
  explicit Use(sqlite3_stmt* statement) : statement_(statement) {}
  ~Use() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;

 private:
  sqlite3_stmt* statement_;
};

// The explicit length lets a view without a terminating zero be bound, and SQLITE_TRANSIENT makes
// SQLite copy the bytes, so the caller's text need not outlive the call.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                             SQLITE_UTF8);
}

}  // namespace

void StoreFile::Closer::operator()(sqlite3* db) const {
  // The v2 close tolerates statements not yet finalized and completes once they are. Check relies
  // on this when Fail closes the connection while its own statement is still alive.
  sqlite3_close_v2(db);
}
void StoreFile::Finalizer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

StoreFile::StoreFile() = default;

StoreFile::StoreFile(fs::path path) : path_(std::move(path)) {
  // Has to come before the open, which would create a new store and discard the leftover log.
  KeepOrphanedWal();
  std::string reason;
  Outcome outcome = OpenReadWrite(reason);
  if (outcome == Outcome::kDamaged) {
    std::string moveReason;
    std::optional<fs::path> aside = MoveAside(path_, "damaged", moveReason);
    if (!aside) {
      Debug::LogError("prefs: " + path_.string() + " is not a readable store (" + reason +
                      ") and could not be moved aside (" + moveReason +
                      "); values are kept in memory for this run");
      unavailable_ = "the store file is damaged";
      return;
    }
    Debug::LogWarning("prefs: " + path_.string() + " is not a readable store (" + reason +
                      "); moved it to " + aside->string() + "; starting a fresh store");
    outcome = OpenReadWrite(reason);
  }
  if (outcome == Outcome::kOpened) {
    // SQLite may open a write-protected file read-only even though read-write was asked for, so a
    // successful open does not prove that writes will work.
    writable_ = sqlite3_db_readonly(db_.get(), "main") == 0;
    if (writable_) NoteOpenedFiles();
    Debug::Log("prefs: opened " + path_.string() + (writable_ ? "" : " (read-only)"));
    return;
  }
  std::error_code ec;
  std::string readReason;
  // The existence test keeps a store that was never there on the unavailable path. After a
  // read-only open the path is not followed, as NoteOpenedFiles was not called.
  if (fs::exists(path_, ec) && OpenReadOnly(readReason) == Outcome::kOpened) {
    Debug::LogError("prefs: " + path_.string() + " cannot be written (" + reason +
                    "); reading it as it is, new values are kept in memory for this run");
    return;
  }
  // Later writes report this text, the reason the read-write open failed, not the one from the
  // read-only attempt.
  unavailable_ = reason;
  Debug::LogError("prefs: cannot open " + path_.string() + " (" + reason +
                  "); values are kept in memory for this run");
}

StoreFile::~StoreFile() {
  // A store deleted after its last write would otherwise lose that write, and all before it.
  StayAtPath();
  // Comes second because StayAtPath may need the open connection to copy the rows out.
  Close();
}

// Statements go before the connection they belong to. Clearing followsPath_ also stops the
// destructor from following the path again for a closed store.
void StoreFile::Close() {
  followsPath_ = false;
  select_.reset();
  upsert_.reset();
  erase_.reset();
  eraseAll_.reset();
  db_.reset();
}

// Message and extended code are taken from the connection, so both are read before Close drops it.
// Without a connection, the plain code has to do.
StoreFile::Outcome StoreFile::Fail(int code, std::string& reason) {
  reason = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code);
  if (db_) code = sqlite3_extended_errcode(db_.get());
  Close();
  return IsDamage(code) ? Outcome::kDamaged : Outcome::kUnavailable;
}

StoreFile::Outcome StoreFile::OpenReadWrite(std::string& reason) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite can hand back a connection even when opening fails; it is owned at once so that it gets
  // closed, and Fail can read its message.
  db_.reset(db);
  if (rc != SQLITE_OK) return Fail(rc, reason);
  // Checked before anything writes, so a damaged file is moved aside exactly as it was found.
  Outcome checked = Check(reason);
  if (checked != Outcome::kOpened) return checked;
  // FULL: a commit is on disk when the write returns, not only in the OS cache.
  rc = sqlite3_exec(db_.get(), "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr,
                    nullptr);
  if (rc != SQLITE_OK) return Fail(rc, reason);
  rc = sqlite3_exec(db_.get(), kCreateTable, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return Fail(rc, reason);
  return Prepare(reason);
}

StoreFile::Outcome StoreFile::OpenReadOnly(std::string& reason) {
  sqlite3* db = nullptr;
  int rc =
      sqlite3_open_v2(FileUri(path_).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  db_.reset(db);
  if (rc != SQLITE_OK) return Fail(rc, reason);
  Outcome checked = Check(reason);
  return checked == Outcome::kOpened ? Prepare(reason) : checked;
}

StoreFile::Outcome StoreFile::Check(std::string& reason) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db_.get(), "PRAGMA quick_check", -1, &raw, nullptr);
  Statement check(raw);
  if (rc != SQLITE_OK) return Fail(rc, reason);
  // The first row is enough: it is "ok" or the first problem found. A step that gives no row is an
  // error, which Fail sorts into damaged or unavailable.
  rc = sqlite3_step(check.get());
  if (rc != SQLITE_ROW) return Fail(rc, reason);
  auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
  if (verdict && std::string_view(verdict) == "ok") return Outcome::kOpened;
  reason = verdict ? verdict : "integrity check failed";
  // Finalized before the close so that the connection is really gone when the constructor moves
  // the file aside.
  check.reset();
  Close();
  return Outcome::kDamaged;
}

StoreFile::Outcome StoreFile::Prepare(std::string& reason) {
  struct Wanted {
    Statement& statement;
    const char* sql;
  };
  // Preparing doubles as a check of the table's shape, since CREATE TABLE IF NOT EXISTS leaves an
  // existing prefs table as it is. A table without a value column fails at the select, one whose
  // key is not unique at the upsert.
  for (Wanted w : {Wanted{select_, kSelect}, Wanted{upsert_, kUpsert}, Wanted{erase_, kErase},
                   Wanted{eraseAll_, kEraseAll}}) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db_.get(), w.sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
        SQLITE_OK) {
      // The file is SQLite but its prefs table has another shape: not one of our stores.
      reason = std::string("not a preferences store: ") + sqlite3_errmsg(db_.get());
      Close();
      return Outcome::kDamaged;
    }
    w.statement.reset(raw);
  }
  return Outcome::kOpened;
}

void StoreFile::KeepOrphanedWal() {
  fs::path wal = WithSuffix(path_, kCompanions[0]);
  std::error_code ec;
  // A file that is missing or cannot be examined counts as empty, so without a log there is
  // nothing to keep.
  auto size = [&ec](const fs::path& file) {
    std::uintmax_t bytes = fs::file_size(file, ec);
    return ec ? std::uintmax_t{0} : bytes;
  };
  // An empty store file counts as gone too: its rows, if any, could only be in the log.
  bool storeGone = !fs::exists(path_, ec) || (fs::is_regular_file(path_, ec) && size(path_) == 0);
  if (!storeGone || size(wal) == 0) return;
  std::string what = "prefs: " + wal.string() +
                     " has no store file beside it (the store was deleted while a game had it "
                     "open)";
  std::string reason;
  std::optional<fs::path> aside = MoveAside(path_, "orphaned", reason);
  if (!aside) {
    Debug::LogError(what + " and could not be moved aside (" + reason +
                    "); SQLite discards it on open");
    return;
  }
  Debug::LogWarning(what + "; moved it to " + WithSuffix(*aside, kCompanions[0]).string() +
                    "; starting a fresh store");
}

// Slot 0 holds the store's identity and slot 1 + i that of companion i. If the store's own
// identity cannot be read, the path is not followed, as there would be nothing to compare with.
void StoreFile::NoteOpenedFiles() {
  opened_[0] = FileIdentity::Of(path_);
  for (std::size_t i = 0; i < std::size(kCompanions); ++i)
    opened_[1 + i] = FileIdentity::Of(WithSuffix(path_, kCompanions[i]));
  followsPath_ = opened_[0].has_value();
}

void StoreFile::StayAtPath() {
  if (!followsPath_) return;
  std::optional<FileIdentity> now = FileIdentity::Of(path_);
  // No file at the path means deleted or moved away; a different identity means replaced.
  if (now != opened_[0]) FollowPath(now.has_value());
}

void StoreFile::FollowPath(bool replaced) {
  std::string what = "prefs: " + path_.string() +
                     (replaced ? " was replaced by another file" : " was deleted or moved away") +
                     " while the game had it open";
  // Our own companions go, so the new file does not take them for its own: checkpointed first,
  // a store that was renamed away (rather than deleted) is whole without them. Companions of
  // another file came with it and go aside with it.
  sqlite3_wal_checkpoint_v2(db_.get(), "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  std::error_code ec;
  for (std::size_t i = 0; i < std::size(kCompanions); ++i) {
    fs::path companion = WithSuffix(path_, kCompanions[i]);
    // The first test matters: a companion absent at opening and absent now would compare equal, as
    // two empty optionals do.
    if (opened_[1 + i] && FileIdentity::Of(companion) == opened_[1 + i]) fs::remove(companion, ec);
  }
  std::string reason;
  std::optional<fs::path> aside;
  if (replaced) aside = MoveAside(path_, "replaced", reason);
  // A replacement that could not be moved aside is left untouched, and control falls to the error
  // below with the reason from the move.
  if (!replaced || aside) {
    fs::create_directories(path_.parent_path(), ec);  // the whole folder may have gone
    StoreFile fresh;  // opened here without the start's log lines: this event gets one
    fresh.path_ = path_;
    int copied = 0;
    // The fresh store is opened first so that its prefs table exists for the copy. The old
    // connection can still read its rows, because an open file outlives its name.
    if (fresh.OpenReadWrite(reason) == Outcome::kOpened && CopyInto(fresh, copied, reason)) {
      fresh.writable_ = true;
      fresh.NoteOpenedFiles();
      Swap(fresh);
      // After the swap this object holds the old connection and followsPath_ still set. Closing
      // clears it; otherwise the destructor would find a different file at the path and follow it
      // again.
      fresh.Close();
      Debug::LogWarning(what + "; wrote its " + std::to_string(copied) +
                        " stored values to a new file there" +
                        (aside ? "; the other file is now " + aside->string() : ""));
      return;
    }
  }
  Debug::LogError(what + " and no new file can be made there (" + reason +
                  "); values stored from now on are kept in memory for this run");
  // Writes into the open file would be acknowledged and then lost: they fail instead, and the
  // store keeps their values in memory as for any failed write.
  followsPath_ = false;
  // The old connection stays open, so Read keeps answering from it while Write and EraseAll
  // refuse.
  pathLost_ = true;
  writable_ = false;
  unavailable_ = "the store file is gone and no new one can be made there";
}

// One INSERT ... SELECT: the new file gets every row or, failing, none.
bool StoreFile::CopyInto(const StoreFile& fresh, int& copied, std::string& reason) {
  sqlite3_stmt* raw = nullptr;
  // The path is bound as a parameter, so quotes in it need no escaping.
  int rc = sqlite3_prepare_v2(db_.get(), "ATTACH ?1 AS fresh", -1, &raw, nullptr);
  Statement attach(raw);
  if (rc == SQLITE_OK) rc = BindText(attach.get(), 1, fresh.path_.native());
  if (rc == SQLITE_OK) rc = sqlite3_step(attach.get());
  if (rc != SQLITE_DONE) {
    reason = sqlite3_errmsg(db_.get());
    return false;
  }
  // The attached database has its own synchronous setting, so it is set here for the copied rows
  // to reach the disk at commit.
  rc = sqlite3_exec(db_.get(),
                    "PRAGMA fresh.synchronous=FULL; "
                    "INSERT INTO fresh.prefs(key, value) SELECT key, value FROM main.prefs",
                    nullptr, nullptr, nullptr);
  copied = sqlite3_changes(db_.get());
  if (rc != SQLITE_OK) reason = sqlite3_errmsg(db_.get());
  sqlite3_exec(db_.get(), "DETACH fresh", nullptr, nullptr, nullptr);
  return rc == SQLITE_OK;
}

// Statements work only with the connection that prepared them, so they move together with it. The
// path is not exchanged: FollowPath gave both objects the same one.
void StoreFile::Swap(StoreFile& other) {
  std::swap(db_, other.db_);
  std::swap(select_, other.select_);
  std::swap(upsert_, other.upsert_);
  std::swap(erase_, other.erase_);
  std::swap(eraseAll_, other.eraseAll_);
  std::swap(writable_, other.writable_);
  std::swap(unavailable_, other.unavailable_);
  std::swap(opened_, other.opened_);
  std::swap(followsPath_, other.followsPath_);
  std::swap(pathLost_, other.pathLost_);
}

bool StoreFile::Run(sqlite3_stmt* statement, std::string& reason) {
  int rc = sqlite3_step(statement);
  if (rc == SQLITE_DONE) return true;
  reason = sqlite3_errmsg(db_.get());
  return false;
}

// True with an empty value means the key is absent or no file is open; false is kept for SQLite
// errors. The value is cleared first, so nothing stale is left in it on any return.
bool StoreFile::Read(std::string_view key, StoredValue& value, std::string& reason) {
  value = std::monostate{};
  if (!db_) return true;
  Use use(select_.get());
  int rc = BindText(select_.get(), 1, key);
  if (rc == SQLITE_OK) rc = sqlite3_step(select_.get());
  if (rc == SQLITE_DONE) return true;
  if (rc != SQLITE_ROW) {
    reason = sqlite3_errmsg(db_.get());
    return false;
  }
  switch (sqlite3_column_type(select_.get(), 0)) {
    case SQLITE_INTEGER:
      value = static_cast<std::int64_t>(sqlite3_column_int64(select_.get(), 0));
      break;
    case SQLITE_TEXT: {
      auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_.get(), 0));
      // The byte count keeps text with zero bytes inside whole. The copy is needed because
      // SQLite's pointer does not survive the reset done by Use.
      value = std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(select_.get(), 0)));
      break;
    }
    // Other column types, such as a real or a blob, read as absent.
    default:
      break;
  }
  return true;
}

bool StoreFile::Write(std::string_view key, const StoredValue& value, std::string& reason) {
  // Comes before the statement is chosen, because following the path can replace the connection
  // and its statements, or set pathLost_, which the next test reads.
  StayAtPath();
  if (!db_ || pathLost_) {
    reason = unavailable_;
    return false;
  }
  sqlite3_stmt* statement =
      std::holds_alternative<std::monostate>(value) ? erase_.get() : upsert_.get();
  Use use(statement);
  int rc = BindText(statement, 1, key);
  // The erase statement has only ?1, so an empty value binds nothing more. An earlier bind error
  // is carried through rather than overwritten.
  if (const auto* number = std::get_if<std::int64_t>(&value))
    rc = rc == SQLITE_OK ? sqlite3_bind_int64(statement, 2, *number) : rc;
  if (const auto* text = std::get_if<std::string>(&value))
    rc = rc == SQLITE_OK ? BindText(statement, 2, *text) : rc;
  if (rc != SQLITE_OK) {
    reason = sqlite3_errmsg(db_.get());
    return false;
  }
  return Run(statement, reason);
}

bool StoreFile::EraseAll(std::string& reason) {
  StayAtPath();
  if (!db_ || pathLost_) {
    reason = unavailable_;
    return false;
  }
  // Declared before the step so that the reset follows on failure as well, leaving the statement
  // ready for the next call.
  Use use(eraseAll_.get());
  return Run(eraseAll_.get(), reason);
}

}  // namespace sw
