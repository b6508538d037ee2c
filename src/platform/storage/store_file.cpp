/*
 * Keeps preferences in an SQLite file and carries them over when that file is damaged, replaced or
 * lost. The constructor takes the folder lock, sets an orphaned log aside, opens and checks the
 * store, and falls back to reading only or to memory. Commit calls Watch, then runs one
 * transaction and mirrors its result in values_, from which Rewrite can fill a new file.
 * followsPath_ tells whether Watch guards the path, committed_ is the file stamp it compares with,
 * and a null db_ sends reads to values_ and makes commits fail with unavailable_.
 */
#include "platform/storage/store_file.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/engine/log.h"
#include "platform/storage/sqlite_rows.h"
#include "platform/storage/wal_reader.h"

namespace sw {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSelect = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kErase = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kEraseAll = "DELETE FROM prefs";

// The low byte is the primary result code; extended codes add detail above it.
// SQLITE_CORRUPT_VTAB, 267, gives 267 & 255 = 11, which is SQLITE_CORRUPT.
bool IsDamage(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A file URI for read-only opening: characters with a meaning in URIs are percent-encoded.
std::string FileUri(const fs::path& path) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string uri = "file:";
  for (unsigned char c : path.native()) {
    if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
      // For example # (0x23) becomes %23; left as it is, it would end the path there.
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

// SQLITE_TRANSIENT makes SQLite copy the bytes, so the text need not outlive the call, and the
// explicit size means it needs no terminator.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                             SQLITE_UTF8);
}

// A missing or unreadable file counts as 0 bytes, so callers treat an absent log like an empty
// one.
std::uintmax_t SizeOf(const fs::path& file) {
  std::error_code ec;
  std::uintmax_t bytes = fs::file_size(file, ec);
  return ec ? 0 : bytes;
}

}  // namespace

// sqlite3_close_v2 puts off the close until the last statement is finalized. Check needs that:
// when its step fails, Failed closes the connection while the statement is still open.
void StoreFile::Closer::operator()(sqlite3* db) const {
  sqlite3_close_v2(db);
}
void StoreFile::Finalizer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

StoreFile::StoreFile() = default;

StoreFile::StoreFile(fs::path path) : path_(std::move(path)) {
  Expected<FolderLock> lock = FolderLock::Take(path_.parent_path());
  if (!lock) {
    unavailable_ = lock.error().message;
    Debug::LogError("prefs: " + unavailable_ + "; values are kept in memory for this run");
    return;
  }
  lock_ = std::move(*lock);
  // Must come before the open, at which SQLite would discard a log that has no store.
  std::optional<fs::path> aside = KeepOrphanedWal();
  Opening opened = OpenReadWrite();
  if (!opened && opened.error().damaged) {
    aside = MoveDamagedAside(opened.error().reason);
    if (!aside) return;
    opened = OpenReadWrite();
  }
  if (opened) {
    writable_ = sqlite3_db_readonly(db_.get(), "main") == 0;
    if (Expected<StoredValues> all = ReadAllValues(db_.get())) values_ = std::move(*all);
    // Recovery comes before the note of the files, so the stamp Watch compares with already covers
    // the recovered values.
    if (writable_ && aside) Recover(*aside);
    if (writable_) NoteOpenedFiles();
    Debug::Log("prefs: opened " + path_.string() + (writable_ ? "" : " (read-only)"));
    return;
  }
  std::error_code ec;
  if (fs::exists(path_, ec) && OpenReadOnly()) {
    if (Expected<StoredValues> all = ReadAllValues(db_.get())) values_ = std::move(*all);
    Debug::LogError("prefs: " + path_.string() + " cannot be written (" + opened.error().reason +
                    "); reading it as it is, new values are kept in memory for this run");
    return;
  }
  unavailable_ = opened.error().reason;
  Debug::LogError("prefs: cannot open " + path_.string() + " (" + unavailable_ +
                  "); values are kept in memory for this run");
}

StoreFile::~StoreFile() {
  // A store deleted or written over after its last write would otherwise lose it, and all before.
  Watch();
  Close();
}

void StoreFile::Close() {
  // Only a store that follows its path folds its log in as it closes: the log beside a file
  // found damaged holds the newest pages (SQLite would delete it), and folding into files that
  // refuse writes faults on the index SQLite has mapped.
  if (db_ && (!followsPath_ || !TakesWrites())) LeaveLogUnfolded();
  followsPath_ = false;
  select_.reset();
  upsert_.reset();
  erase_.reset();
  eraseAll_.reset();
  db_.reset();
}

StoreFile::Opening StoreFile::Failed(int code) {
  // Message and code are taken before Close, since they belong to the connection. Its extended
  // code replaces the one passed in; without a connection the bare code has to do.
  std::string reason = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code);
  if (db_) code = sqlite3_extended_errcode(db_.get());
  Close();
  return tl::unexpected(OpenFault{IsDamage(code), std::move(reason)});
}

StoreFile::Opening StoreFile::OpenReadWrite() {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db_.reset(db);
  if (rc != SQLITE_OK) return Failed(rc);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // Checked before anything writes, so a damaged file is moved aside exactly as it was found.
  if (Opening checked = Check(); !checked) return checked;
  // FULL: a commit is on disk when the write returns, not only in the OS cache.
  rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr,
                    nullptr);
  if (rc != SQLITE_OK) return Failed(rc);
  rc = sqlite3_exec(db, kCreatePrefsTable, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return Failed(rc);
  return Prepare();
}

StoreFile::Opening StoreFile::OpenReadOnly() {
  sqlite3* db = nullptr;
  int rc =
      sqlite3_open_v2(FileUri(path_).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  db_.reset(db);
  if (rc != SQLITE_OK) return Failed(rc);
  if (Opening checked = Check(); !checked) return checked;
  return Prepare();
}

StoreFile::Opening StoreFile::Check() {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db_.get(), "PRAGMA quick_check", -1, &raw, nullptr);
  Statement check(raw);
  if (rc != SQLITE_OK) return Failed(rc);
  // quick_check gives a single row "ok" for a sound file, else rows of problems, of which the
  // first serves as the reason.
  rc = sqlite3_step(check.get());
  if (rc != SQLITE_ROW) return Failed(rc);
  auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
  if (verdict && std::string_view(verdict) == "ok") return {};
  std::string reason = verdict ? verdict : "integrity check failed";
  check.reset();
  Close();
  return tl::unexpected(OpenFault{true, std::move(reason)});
}

StoreFile::Opening StoreFile::Prepare() {
  struct Wanted {
    Statement& statement;
    const char* sql;
  };
  for (Wanted w : {Wanted{select_, kSelect}, Wanted{upsert_, kUpsert}, Wanted{erase_, kErase},
                   Wanted{eraseAll_, kEraseAll}}) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v3(db_.get(), w.sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
        SQLITE_OK) {
      // The file is SQLite but its prefs table has another shape: not one of our stores.
      std::string reason = std::string("not a preferences store: ") + sqlite3_errmsg(db_.get());
      Close();
      return tl::unexpected(OpenFault{true, std::move(reason)});
    }
    w.statement.reset(raw);
  }
  return {};
}

// Handles a log whose store is missing or a 0-byte file, and returns the base name it was moved
// to, to which Recover adds the log's suffix. With an empty or absent log there is nothing to save
// and the open goes on as usual.
std::optional<fs::path> StoreFile::KeepOrphanedWal() {
  fs::path wal = WithSuffix(path_, kCompanions[0]);
  std::error_code ec;
  bool storeGone = !fs::exists(path_, ec) || (fs::is_regular_file(path_, ec) && SizeOf(path_) == 0);
  if (!storeGone || SizeOf(wal) == 0) return std::nullopt;
  std::string what = "prefs: " + wal.string() +
                     " has no store file beside it (the store was deleted or emptied while a game "
                     "had it open)";
  Expected<fs::path> aside = MoveAside(path_, "orphaned");
  if (!aside) {
    Debug::LogError(what + " and could not be moved aside (" + aside.error().message +
                    "); SQLite discards it on open");
    return std::nullopt;
  }
  Debug::LogWarning(what + "; moved it to " + WithSuffix(*aside, kCompanions[0]).string() +
                    "; starting a fresh store");
  return *aside;
}

std::optional<fs::path> StoreFile::MoveDamagedAside(const std::string& reason) {
  DropEmptyLog();
  std::string what = "prefs: " + path_.string() + " is not a readable store (" + reason + ")";
  Expected<fs::path> moved = MoveAside(path_, "damaged");
  if (!moved) {
    Debug::LogError(what + " and could not be moved aside (" + moved.error().message +
                    "); values are kept in memory for this run");
    unavailable_ = "the store file is damaged";
    return std::nullopt;
  }
  Debug::LogWarning(what + "; moved it to " + moved->string() + "; starting a fresh store");
  return *moved;
}

// A log without bytes holds no values to recover, so the companion files are deleted; removing one
// that is absent is no error.
void StoreFile::DropEmptyLog() {
  fs::path wal = WithSuffix(path_, kCompanions[0]);
  if (SizeOf(wal) > 0) return;
  std::error_code ec;
  for (const char* companion : kCompanions)
    fs::remove(WithSuffix(path_, companion), ec);
}

// Reads the values from the log set aside and writes them into the new store in one transaction,
// so either all of them arrive or none. Runs only on an open, writable store that was just
// created, which is why values_ can be replaced as a whole at the end.
void StoreFile::Recover(const fs::path& aside) {
  fs::path wal = WithSuffix(aside, kCompanions[0]);
  if (SizeOf(wal) == 0) return;
  Expected<StoredValues> held = ReadWal(wal, WithSuffix(path_, ".recovering"));
  if (!held) {
    Debug::LogError("prefs: nothing could be recovered from " + wal.string() + " (" +
                    held.error().message + "); it stays there");
    return;
  }
  if (held->empty()) return;
  StoreChanges changes{false, std::move(*held)};
  if (Expected<> done = Transaction(changes); !done) {
    Debug::LogError("prefs: the values in " + wal.string() +
                    " could not be written into the new store (" + done.error().message +
                    "); it stays there");
    return;
  }
  values_ = std::move(changes.values);
  Debug::LogWarning("prefs: recovered " + std::to_string(values_.size()) + " stored values from " +
                    wal.string());
}

// Records which files this connection uses: slot 0 is the store, slot 1 + i companion i. Call it
// after the last write of the opening, otherwise Watch could take that write for one from outside.
void StoreFile::NoteOpenedFiles() {
  opened_[0] = FileIdentity::Of(path_);
  for (std::size_t i = 0; i < std::size(kCompanions); ++i) {
    companions_[i] = WithSuffix(path_, kCompanions[i]);
    opened_[1 + i] = FileIdentity::Of(companions_[i]);
  }
  committed_ = FileStamp::Of(path_);
  followsPath_ = opened_[0].has_value();
}

// By default the last connection to close folds the log into the store and deletes it; this switch
// turns that off for db_.
void StoreFile::LeaveLogUnfolded() {
  sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

Expected<> StoreFile::TakesWrites() const {
  for (const fs::path* file : {&path_, &companions_[0], &companions_[1]}) {
    // Only a refusal counts: a companion that does not exist gives ENOENT and passes.
    if (access(file->c_str(), W_OK) != 0 && (errno == EPERM || errno == EACCES || errno == EROFS))
      return sw::Fail(file->string() + " takes no writes (" + std::strerror(errno) + ")");
  }
  return {};
}

// Returns true when the store was rewritten or stopped writing, so the caller can count a change.
// An unchanged stamp costs only the access checks; a changed one is accepted when it is the same
// file and reads whole, otherwise Rewrite gets the kind of loss.
bool StoreFile::Watch() {
  if (!followsPath_) return false;
  std::optional<FileStamp> now = FileStamp::Of(path_);
  if (now == committed_) {
    Expected<> takes = TakesWrites();
    // Closes the store, which clears followsPath_, so the refusal is reported once and not at each
    // poll.
    if (!takes) StopWriting(takes.error().message);
    return !takes;
  }
  // Another connection folding the log in (a sqlite3 shell) writes into the file too.
  if (now && now->identity == committed_->identity && ReadsWhole()) {
    committed_ = now;
    return false;
  }
  Rewrite(!now                                    ? Loss::kGone
          : now->identity != committed_->identity ? Loss::kReplaced
                                                  : Loss::kWrittenOver);
  return true;
}

bool StoreFile::ReadsWhole() const {
  // A file shorter than a page is not opened: SQLite deletes the log of an empty database.
  static constexpr std::string_view kMagic{"SQLite format 3\0", 16};
  char header[kMagic.size()] = {};
  std::ifstream in(path_, std::ios::binary);
  if (SizeOf(path_) < 512 || !in.read(header, sizeof header) ||
      std::string_view(header, sizeof header) != kMagic)
    return false;
  // A connection of its own, so the check reads the file as it is now and not through pages db_
  // may have cached.
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path_.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  std::unique_ptr<sqlite3, Closer> reader(raw);
  sqlite3_stmt* check = nullptr;
  if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(raw, "PRAGMA quick_check", -1, &check, nullptr);
  Statement verdict(check);
  if (rc != SQLITE_OK || sqlite3_step(check) != SQLITE_ROW) return false;
  auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
  // Sound pages are not enough: another program's database without a prefs table fails here.
  return text && std::string_view(text) == "ok" && ReadAllValues(raw).has_value();
}

void StoreFile::StopWriting(const std::string& why) {
  Debug::LogError("prefs: " + why +
                  "; the store reads the values it holds, and values stored from " +
                  "now on are kept in memory for this run");
  Close();
  writable_ = false;
  unavailable_ = why;
}

// Writes values_ to a new file at the path and swaps it in for the open one. A lost file leaves
// nothing to move; a replaced or overwritten one is moved aside first. The old connection stays
// open until the new file has committed the values; if a step fails, the store closes and runs on
// memory.
void StoreFile::Rewrite(Loss loss) {
  const char* how = loss == Loss::kGone       ? " was deleted or moved away"
                    : loss == Loss::kReplaced ? " was replaced by another file"
                                              : " was written over by another program";
  std::string what = "prefs: " + path_.string() + how + " while the game had it open";
  std::error_code ec;
  if (loss != Loss::kWrittenOver) {
    // Our own companions go, so the new file does not take them for its own: checkpointed first,
    // a store that was renamed away (rather than deleted) is whole without them. Companions of
    // another file came with it and go aside with it.
    sqlite3_wal_checkpoint_v2(db_.get(), "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    // Compares identities, since a file now under a companion's name may belong to the replacing
    // store.
    for (std::size_t i = 0; i < std::size(kCompanions); ++i)
      if (opened_[1 + i] && FileIdentity::Of(companions_[i]) == opened_[1 + i])
        fs::remove(companions_[i], ec);
  }
  // A file written over goes aside with our log beside it, which still holds the newest pages.
  Expected<fs::path> aside = fs::path();
  if (loss != Loss::kGone)
    aside = MoveAside(path_, loss == Loss::kReplaced ? "replaced" : "damaged");
  if (aside) {
    fs::create_directories(path_.parent_path(), ec);  // the whole folder may have gone
    // A folder made anew has a new lock file, so the lock is taken again; if that yields none, the
    // old one is kept.
    if (Expected<FolderLock> relock = FolderLock::Take(path_.parent_path());
        relock && relock->held())
      lock_ = std::move(*relock);
    StoreFile fresh;  // opened here without the start's log lines: this event gets one
    fresh.path_ = path_;
    Opening opened = fresh.OpenReadWrite();
    Expected<> written =
        opened ? fresh.Transaction({false, values_}) : sw::Fail(opened.error().reason);
    if (written) {
      fresh.writable_ = true;
      fresh.values_ = values_;
      fresh.NoteOpenedFiles();
      Swap(fresh);
      fresh.LeaveLogUnfolded();  // its values are in the new file; its log goes nowhere
      // Clears the followsPath_ that fresh got in the swap; with it set, the destructor of fresh
      // would Watch the path, find another file and rewrite once more.
      fresh.Close();
      Debug::LogWarning(what + "; wrote its " + std::to_string(values_.size()) +
                        " stored values to a new file there" +
                        (aside->empty() ? "" : "; the other file is now " + aside->string()));
      return;
    }
    aside = sw::Fail(written.error().message);
  }
  // Writes into the open file would be acknowledged and then lost: they fail instead, and the
  // store keeps their values in memory as for any failed write.
  Debug::LogError(what + " and no new file can be made there (" + aside.error().message +
                  "); values stored from now on are kept in memory for this run");
  followsPath_ = false;
  Close();
  writable_ = false;
  unavailable_ = "the store file is gone and no new one can be made there";
}

// Exchanges everything tied to an open file. path_ and lock_ stay: Rewrite gives both objects the
// same path, and the lock belongs to this one.
void StoreFile::Swap(StoreFile& other) {
  std::swap(db_, other.db_);
  std::swap(select_, other.select_);
  std::swap(upsert_, other.upsert_);
  std::swap(erase_, other.erase_);
  std::swap(eraseAll_, other.eraseAll_);
  std::swap(writable_, other.writable_);
  std::swap(unavailable_, other.unavailable_);
  std::swap(opened_, other.opened_);
  std::swap(companions_, other.companions_);
  std::swap(committed_, other.committed_);
  std::swap(followsPath_, other.followsPath_);
  std::swap(values_, other.values_);
}

Expected<> StoreFile::Run(sqlite3_stmt* statement) {
  if (sqlite3_step(statement) == SQLITE_DONE) return {};
  return sw::Fail(sqlite3_errmsg(db_.get()));
}

Expected<> StoreFile::Put(const std::string& key, const StoredValue& value) {
  sqlite3_stmt* statement =
      std::holds_alternative<std::monostate>(value) ? erase_.get() : upsert_.get();
  Use use(statement);
  int rc = BindText(statement, 1, key);
  if (const auto* number = std::get_if<std::int64_t>(&value))
    rc = rc == SQLITE_OK ? sqlite3_bind_int64(statement, 2, *number) : rc;
  if (const auto* text = std::get_if<std::string>(&value))
    rc = rc == SQLITE_OK ? BindText(statement, 2, *text) : rc;
  if (rc != SQLITE_OK) return sw::Fail(sqlite3_errmsg(db_.get()));
  return Run(statement);
}

Expected<> StoreFile::Transaction(const StoreChanges& changes) {
  sqlite3* db = db_.get();
  // IMMEDIATE takes the write lock at the start, so a busy file is reported before anything has
  // changed.
  if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
    return sw::Fail(sqlite3_errmsg(db));
  Expected<> done;
  // Erased first, so values in the same set survive: eraseAll with a=1 leaves a=1 alone in the
  // table.
  if (changes.eraseAll) {
    Use use(eraseAll_.get());
    done = Run(eraseAll_.get());
  }
  for (auto it = changes.values.begin(); done && it != changes.values.end(); ++it)
    done = Put(it->first, it->second);
  if (done && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
    done = sw::Fail(sqlite3_errmsg(db));
  // A commit that failed on the disk has rolled back already; one that found a lock has not.
  if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return done;
}

Expected<StoredValue> StoreFile::Read(std::string_view key) {
  if (!db_) return Remembered(key);
  Use use(select_.get());
  int rc = BindText(select_.get(), 1, key);
  if (rc == SQLITE_OK) rc = sqlite3_step(select_.get());
  // No row means the key is absent, which is an empty value and not a failure.
  if (rc == SQLITE_DONE) return StoredValue();
  if (rc != SQLITE_ROW) return sw::Fail(sqlite3_errmsg(db_.get()));
  return ColumnValue(select_.get(), 0);
}

StoredValue StoreFile::Remembered(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? StoredValue() : it->second;
}

Expected<> StoreFile::Commit(const StoreChanges& changes) {
  // A file lost since the last poll is replaced before the transaction, so the new values land at
  // the path.
  Watch();
  if (!db_) return sw::Fail(unavailable_);
  Expected<> done = Transaction(changes);
  // Our own commit can change the file, for instance when SQLite folds the log in, so the stamp is
  // taken again, also after a failure; otherwise Watch would see a change from outside.
  committed_ = FileStamp::Of(path_);
  if (!done) return done;
  // values_ follows the table only after a commit, and in the transaction's order: erase, then
  // apply.
  if (changes.eraseAll) values_.clear();
  for (const auto& [key, value] : changes.values) {
    if (std::holds_alternative<std::monostate>(value))
      values_.erase(key);
    else
      values_.insert_or_assign(key, value);
  }
  return {};
}

}  // namespace sw
