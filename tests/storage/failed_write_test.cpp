/*
 * Provokes write failures in a preferences store and checks that values stay readable from memory
 * and reach the file later. The first tests run one sequence of changes under interchangeable
 * refusals, each lasting as long as the handle it returns. They lift the refusal, then let the
 * next write or the store's destructor carry the failed changes over, and reopen the folder to see
 * what was really saved. The remaining tests set up one condition each: an unusable path, a locked
 * file, a failed erase, a read-only folder. Captured log lines serve as evidence throughout, so
 * the capture is cleared just before the step being checked.
 */
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <functional>
#include <memory>

#include "platform/storage/preferences_store.h"
#include "storage_fixture.h"

namespace sw::testing {
namespace {

using FailedWriteTest = StorageTest;

// Something that makes every write of `store` fail while it lasts.
struct Refusal {
  const char* what;
  // The refusal ends when the last copy of the returned pointer goes, so the caller must hold on
  // to it and drop it before expecting a write to succeed.
  std::function<std::shared_ptr<void>(PreferencesStore& store, const fs::path& file)> begin;
};

// No file may grow while it lasts, as on a full disk.
std::shared_ptr<void> FullDisk(PreferencesStore&, const fs::path&) {
  // By default this signal ends the process when a write passes the size limit; ignored, the write
  // returns an error the store can report.
  signal(SIGXFSZ, SIG_IGN);
  auto before = std::make_shared<rlimit>();
  getrlimit(RLIMIT_FSIZE, before.get());
  rlimit full = *before;
  // Only the soft limit drops. The hard limit stays as it was, so an unprivileged process may
  // raise the soft one again.
  full.rlim_cur = 0;
  setrlimit(RLIMIT_FSIZE, &full);
  // A shared_ptr built with a deleter runs it even for a null pointer, which makes this a scope
  // guard with nothing to own.
  return std::shared_ptr<void>(nullptr, [before](void*) { setrlimit(RLIMIT_FSIZE, before.get()); });
}

// Another connection holding the write lock longer than the store waits.
std::shared_ptr<void> LockHeld(PreferencesStore&, const fs::path& file) {
  auto other = std::make_shared<RawDb>(file);
  other->Exec("begin exclusive");
  // The capture keeps the second connection open; it would otherwise close on return and give up
  // its lock at once.
  return std::shared_ptr<void>(nullptr, [other](void*) { other->Exec("rollback"); });
}

// The commit copy failing (the browser's storage full).
std::shared_ptr<void> CopyFails(PreferencesStore& store, const fs::path&) {
  auto copies = std::make_shared<bool>(false);
  // The callback stays installed after the refusal ends. It shares ownership of the flag, so later
  // commits read true from it and succeed.
  store.CopyEachCommit([copies](const fs::path&, std::string& reason) {
    reason = "the browser's storage is full";
    return *copies;
  });
  return std::shared_ptr<void>(nullptr, [copies](void*) { *copies = true; });
}

const Refusal kRefusals[] = {
    {"a full disk", FullDisk},
    {"a lock held by another connection", LockHeld},
    {"a commit copy that fails", CopyFails},
};

// The writes that failed in the field: a car bought, owned and chosen, and an erase.
void BuyCarSeven(PreferencesStore& store) {
  // Four different keys, so four pending changes: three values and one deletion.
  store.SetInt("cars7", 1);
  store.SetInt("car7", 1);
  store.SetString("yourCar", "7");
  store.DeleteKey("level");
}

void ExpectCarSevenOwned(PreferencesStore& store) {
  EXPECT_EQ(store.GetInt("cars7"), 1);
  EXPECT_EQ(store.GetInt("car7"), 1);
  EXPECT_EQ(store.GetString("yourCar"), "7");
  EXPECT_FALSE(store.HasKey("level"));
}

TEST_F(FailedWriteTest, EveryFailedWriteIsWrittenAgainWithTheNextCommit) {
  for (const Refusal& refusal : kRefusals) {
    SCOPED_TRACE(refusal.what);
    StoreFolder folder;
    {
      PreferencesStore store(folder.path());
      store.SetInt("coin", 100);
      store.SetInt("level", 4);
      // Starts after coin and level are stored, so the file holds a level for the failed deletion
      // to remove.
      std::shared_ptr<void> refusing = refusal.begin(store, folder.file());
      Debug::ClearCapture();
      BuyCarSeven(store);
      // One line per failed write: a retry of the earlier failures along the way must not log them
      // again.
      EXPECT_EQ(Debug::Captured().size(), 4u);
      EXPECT_TRUE(Debug::CapturedContains("error: prefs: could not store car7: "));
      ExpectCarSevenOwned(store);  // from memory meanwhile
      refusing.reset();

      Debug::ClearCapture();
      store.SetInt("coin", 200);
      // The pending changes come first, in key order rather than the order they were made (car7
      // before cars7, since '7' sorts before 's'), and the new write comes last.
      EXPECT_EQ(Debug::Captured(), (std::vector<std::string>{
                                       "prefs: writing again 4 changes that failed before",
                                       "prefs: stored car7=1",
                                       "prefs: stored cars7=1",
                                       "prefs: deleted level",
                                       "prefs: stored yourCar=\"7\"",
                                       "prefs: stored coin=200",
                                   }));
    }
    PreferencesStore store(folder.path());
    ExpectCarSevenOwned(store);
    EXPECT_EQ(store.GetInt("coin"), 200);
  }
}

TEST_F(FailedWriteTest, WritesStillFailingAtTheCloseAreWrittenThenIfTheFileTakesThem) {
  for (const Refusal& refusal : kRefusals) {
    SCOPED_TRACE(refusal.what);
    StoreFolder folder;
    {
      PreferencesStore store(folder.path());
      store.SetInt("level", 4);
      std::shared_ptr<void> refusing = refusal.begin(store, folder.file());
      BuyCarSeven(store);
      // No write follows, so only the store's destructor at the end of this block can bring the
      // changes to the file.
      refusing.reset();
      Debug::ClearCapture();
    }
    EXPECT_TRUE(Debug::CapturedContains("prefs: writing again 4 changes that failed before"));
    PreferencesStore store(folder.path());
    ExpectCarSevenOwned(store);
  }
}

TEST_F(FailedWriteTest, ALaterValueOfAKeyWhoseWriteFailedIsTheOneWritten) {
  PreferencesStore store(folder_.path());
  {
    std::shared_ptr<void> refusing = FullDisk(store, folder_.file());
    store.SetInt("coin", 1);
    store.SetInt("coin", 2);
    store.SetString("name", "Ada");
    store.DeleteKey("name");
  }
  Debug::ClearCapture();
  store.SetInt("coin", 3);
  // Pending changes are kept per key. Coin's 1 and 2 give way to the 3 being written now, and
  // name's set and delete collapse into one deletion, which leaves 1 change to write again.
  EXPECT_EQ(Debug::Captured(), (std::vector<std::string>{
                                   "prefs: writing again 1 change that failed before",
                                   "prefs: deleted name",
                                   "prefs: stored coin=3",
                               }));
  RawDb file(folder_.file());
  EXPECT_EQ(file.Scalar("select value from prefs where key = 'coin'"), "3");
  EXPECT_EQ(file.Scalar("select count(*) from prefs"), "1");
}

TEST_F(FailedWriteTest, UnusableFolderKeepsValuesInMemoryAndLogsEachWrite) {
  // A plain file in the middle of the path stops the folder from being created, whatever the
  // user's rights.
  WriteBytes(folder_.path() / "plain-file", "x");
  PreferencesStore store(folder_.path() / "plain-file" / "data");
  EXPECT_FALSE(store.writable());
  EXPECT_TRUE(Debug::CapturedContains("values are kept in memory for this run"));

  Debug::ClearCapture();
  store.SetInt("coin", 1250);
  store.SetString("name", "Ada");
  store.DeleteKey("name");
  EXPECT_EQ(store.GetInt("coin"), 1250);
  EXPECT_FALSE(store.HasKey("name"));
  std::vector<std::string> lines = Debug::Captured();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0].starts_with("error: prefs: could not store coin: ")) << lines[0];
  EXPECT_TRUE(lines[1].starts_with("error: prefs: could not store name: ")) << lines[1];
  EXPECT_TRUE(lines[2].starts_with("error: prefs: could not delete name: ")) << lines[2];
  for (const auto& line : lines)
    EXPECT_FALSE(line.find("prefs: stored") != std::string::npos);
}

TEST_F(FailedWriteTest, WriteRefusedByTheFileStaysReadableUntilAWriteSucceeds) {
  PreferencesStore store(folder_.path());
  store.SetInt("coin", 100);
  store.SetInt("level", 4);
  RawDb other(folder_.file());
  ASSERT_EQ(other.Exec("begin exclusive"), SQLITE_OK);  // another writer holds the file

  Debug::ClearCapture();
  store.SetInt("coin", 200);
  EXPECT_TRUE(Debug::CapturedContains("error: prefs: could not store coin: database is locked"));
  EXPECT_EQ(store.GetInt("coin"), 200);
  EXPECT_EQ(store.GetInt("level"), 4);

  ASSERT_EQ(other.Exec("rollback"), SQLITE_OK);
  // This success must also drop the 200 kept in memory, or the read below would go on hiding the
  // file's value.
  store.SetInt("coin", 300);
  // Once stored, reads go to the file again: a change made there is seen.
  ASSERT_EQ(other.Exec("update prefs set value = 301 where key = 'coin'"), SQLITE_OK);
  EXPECT_EQ(store.GetInt("coin"), 301);
}

TEST_F(FailedWriteTest, AFailedDeleteAllReadsEmptyAndReachesTheFileWithTheNextCommit) {
  {
    PreferencesStore store(folder_.path());
    store.SetInt("coin", 100);
    store.SetInt("level", 4);
    RawDb other(folder_.file());
    ASSERT_EQ(other.Exec("begin exclusive"), SQLITE_OK);
    store.DeleteAll();
    EXPECT_TRUE(Debug::CapturedContains("could not delete all keys"));
    // The rows are still in the file, so the failed erase has to mask them on every read.
    EXPECT_FALSE(store.HasKey("coin"));
    EXPECT_FALSE(store.HasKey("level"));
    ASSERT_EQ(other.Exec("rollback"), SQLITE_OK);
    // The pending erase must run before this write; the other way round it would wipe the new
    // level too.
    store.SetInt("level", 1);
    EXPECT_EQ(store.GetInt("level"), 1);
    EXPECT_FALSE(store.HasKey("coin"));
  }
  PreferencesStore store(folder_.path());
  EXPECT_FALSE(store.HasKey("coin"));  // erased with the write of level, in its transaction
  EXPECT_EQ(store.GetInt("level"), 1);
}

TEST_F(FailedWriteTest, ReadOnlyFolderStillReadsTheStoredValues) {
  {
    PreferencesStore store(folder_.path());
    store.SetInt("coin", 1250);
  }
  // The folder can still be listed and entered, but no file can be created in it.
  fs::permissions(folder_.path(), fs::perms::owner_read | fs::perms::owner_exec);
  fs::permissions(folder_.file(), fs::perms::owner_read);
  if (access(folder_.file().c_str(), W_OK) == 0) GTEST_SKIP() << "permissions do not bind root";

  PreferencesStore store(folder_.path());
  EXPECT_FALSE(store.writable());
  EXPECT_EQ(store.GetInt("coin"), 1250);
  Debug::ClearCapture();
  store.SetInt("coin", 1300);
  EXPECT_TRUE(Debug::CapturedContains("error: prefs: could not store coin: "));
  EXPECT_EQ(store.GetInt("coin"), 1300);
}

}  // namespace
}  // namespace sw::testing
