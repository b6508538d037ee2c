/*
 * Checks what the preferences store does when a write cannot reach its file: the value stays
 * readable in memory, an error is logged, and the file keeps what it had. Failures are provoked by
 * a folder that cannot exist, by a second connection holding the write lock, and by removed
 * permissions. Where a store is reopened, the new one shows what really reached the file.
 */
#include <unistd.h>

#include "platform/storage/preferences_store.h"
#include "storage_fixture.h"

namespace sw::testing {
namespace {

using FailedWriteTest = StorageTest;

TEST_F(FailedWriteTest, UnusableFolderKeepsValuesInMemoryAndLogsEachWrite) {
  WriteBytes(folder_.path() / "plain-file", "x");
  PreferencesStore store(folder_.path() / "plain-file" / "data");
  EXPECT_FALSE(store.writable());
  EXPECT_TRUE(Debug::CapturedContains("values are kept in memory for this run"));

  // Drops what opening the store logged, so the three lines counted below come from the three
  // writes alone.
  Debug::ClearCapture();
  store.SetInt("coin", 1250);
  store.SetString("name", "Ada");
  store.DeleteKey("name");
  EXPECT_EQ(store.GetInt("coin"), 1250);
  EXPECT_FALSE(store.HasKey("name"));
  std::vector<std::string> lines = Debug::Captured();
  // Fatal on purpose: the lines are indexed next, and a shorter list would be read past its end.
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
  // In WAL mode this shuts out other writers but not readers, so "level" can still be read from
  // the file while the write to "coin" is refused.
  ASSERT_EQ(other.Exec("begin exclusive"), SQLITE_OK);  // another writer holds the file

  Debug::ClearCapture();
  store.SetInt("coin", 200);
  EXPECT_TRUE(Debug::CapturedContains("error: prefs: could not store coin: database is locked"));
  EXPECT_EQ(store.GetInt("coin"), 200);
  EXPECT_EQ(store.GetInt("level"), 4);

  ASSERT_EQ(other.Exec("rollback"), SQLITE_OK);
  store.SetInt("coin", 300);
  // Once stored, reads go to the file again: a change made there is seen.
  ASSERT_EQ(other.Exec("update prefs set value = 301 where key = 'coin'"), SQLITE_OK);
  EXPECT_EQ(store.GetInt("coin"), 301);
}

TEST_F(FailedWriteTest, FailedDeleteAllReadsEmptyForTheRunButKeepsTheFile) {
  {
    PreferencesStore store(folder_.path());
    store.SetInt("coin", 100);
    store.SetInt("level", 4);
    RawDb other(folder_.file());
    ASSERT_EQ(other.Exec("begin exclusive"), SQLITE_OK);
    store.DeleteAll();
    EXPECT_TRUE(Debug::CapturedContains("could not delete all keys"));
    // The file still holds 100 and 4 here; the keys read as absent because the store remembers the
    // failed erase.
    EXPECT_FALSE(store.HasKey("coin"));
    EXPECT_FALSE(store.HasKey("level"));
    ASSERT_EQ(other.Exec("rollback"), SQLITE_OK);
    // A later write brings back only its own key; "coin" stays hidden for this store.
    store.SetInt("level", 1);
    EXPECT_EQ(store.GetInt("level"), 1);
    EXPECT_FALSE(store.HasKey("coin"));
  }
  PreferencesStore store(folder_.path());
  EXPECT_EQ(store.GetInt("coin"), 100);  // the erase never reached the file
  EXPECT_EQ(store.GetInt("level"), 1);
}

TEST_F(FailedWriteTest, ReadOnlyFolderStillReadsTheStoredValues) {
  {
    PreferencesStore store(folder_.path());
    store.SetInt("coin", 1250);
  }
  // Execute permission stays on the folder, since without it the file inside could not be reached
  // even for reading.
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
