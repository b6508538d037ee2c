/*
 * Checks the store's normal path: typed values go in through the setters, come back through the
 * getters, and survive closing and reopening. Many tests also look at the file through RawDb, a
 * second connection, so a value that lived only in memory would not pass. Inner blocks matter
 * here: they close one store before the next opens the same folder.
 */
#include "platform/storage/preferences_store.h"

#include <climits>

#include "storage_fixture.h"

namespace sw::testing {
namespace {

using PreferencesStoreTest = StorageTest;

TEST_F(PreferencesStoreTest, ValuesSurviveReopening) {
  {
    PreferencesStore store(folder_.path());
    EXPECT_TRUE(store.writable());
    store.SetInt("coin", 1250);
    store.SetInt("level", -3);
    // Both ends of the int range must come back unchanged.
    store.SetInt("max", INT_MAX);
    store.SetInt("min", INT_MIN);
    store.SetString("name", "Ada \"the\" racer");
    store.SetString("blank", "  ");
    store.SetString("utf8", "İstanbul");
    store.SetInt("coin", 1300);  // overwrite keeps one row
  }
  PreferencesStore store(folder_.path());
  EXPECT_EQ(store.GetInt("coin"), 1300);
  EXPECT_EQ(store.GetInt("level"), -3);
  EXPECT_EQ(store.GetInt("max"), INT_MAX);
  EXPECT_EQ(store.GetInt("min"), INT_MIN);
  EXPECT_EQ(store.GetString("name"), "Ada \"the\" racer");
  EXPECT_EQ(store.GetString("blank"), "  ");
  EXPECT_EQ(store.GetString("utf8"), "İstanbul");
  // Scalar returns text, hence "1" and not a number. Two writes to one key must leave a single
  // row.
  EXPECT_EQ(RawDb(folder_.file()).Scalar("select count(*) from prefs where key = 'coin'"), "1");
}

TEST_F(PreferencesStoreTest, AbsentKeysAndOtherTypesReadDefaults) {
  PreferencesStore store(folder_.path());
  store.SetInt("number", 7);
  store.SetString("text", "12");
  store.SetString("empty", "");
  EXPECT_EQ(store.GetInt("missing"), 0);
  EXPECT_EQ(store.GetString("missing"), "");
  EXPECT_FALSE(store.HasKey("missing"));
  // A key holds one type; asking for the other gives the default, not a conversion.
  EXPECT_EQ(store.GetString("number"), "");
  EXPECT_EQ(store.GetInt("text"), 0);
  // HasKey is what tells a stored empty string from a missing key, as GetString gives "" for both.
  EXPECT_TRUE(store.HasKey("empty"));
  EXPECT_EQ(store.GetString("empty"), "");
}

TEST_F(PreferencesStoreTest, FileHoldsIntegersAsIntegersAndStringsAsText) {
  PreferencesStore store(folder_.path());
  store.SetInt("coin", 1250);
  store.SetString("name", "1250");
  RawDb raw(folder_.file());
  EXPECT_EQ(raw.Scalar("select typeof(value) from prefs where key = 'coin'"), "integer");
  // The value column has no declared type, so SQLite keeps the type it was given: the string
  // "1250" is not turned into an integer.
  EXPECT_EQ(raw.Scalar("select typeof(value) from prefs where key = 'name'"), "text");
  EXPECT_EQ(raw.Scalar("pragma journal_mode"), "wal");
  EXPECT_EQ(raw.Scalar("select sql from sqlite_master where name = 'prefs'"),
            "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
}

TEST_F(PreferencesStoreTest, ReadsSeeChangesMadeOutsideTheStore) {
  PreferencesStore store(folder_.path());
  store.SetInt("coin", 10);
  EXPECT_EQ(store.GetInt("coin"), 10);
  RawDb raw(folder_.file());
  // The store stays open during these edits, so its next read has to come from the file and not
  // from a copy of the 10 it wrote.
  ASSERT_EQ(raw.Exec("update prefs set value = 99 where key = 'coin'"), SQLITE_OK);
  ASSERT_EQ(raw.Exec("insert into prefs values('name', 'Bo')"), SQLITE_OK);
  EXPECT_EQ(store.GetInt("coin"), 99);
  EXPECT_EQ(store.GetString("name"), "Bo");
  // Values only a hand-edited file holds read as defaults rather than garbage.
  ASSERT_EQ(raw.Exec("insert into prefs values('huge', 4294967296), ('real', 1.5)"), SQLITE_OK);
  // 4294967296 is 2^32, beyond the range of int, and reads as 0. The real 1.5 also reads as 0; it
  // is not cut down to 1.
  EXPECT_EQ(store.GetInt("huge"), 0);
  EXPECT_EQ(store.GetInt("real"), 0);
}

TEST_F(PreferencesStoreTest, KeysAndValuesAreDataNotSql) {
  const std::string hostile = "x'); DROP TABLE prefs; --";
  {
    PreferencesStore store(folder_.path());
    // The string serves as both key and value, so each position is tried. If either were spliced
    // into the statement, its quote would end the literal early.
    store.SetString(hostile, hostile);
    store.SetInt("car3", 1);
  }
  PreferencesStore store(folder_.path());
  EXPECT_EQ(store.GetString(hostile), hostile);
  EXPECT_EQ(store.GetInt("car3"), 1);
  // Two rows, the quoted key and "car3", show that the table was not dropped.
  EXPECT_EQ(RawDb(folder_.file()).Scalar("select count(*) from prefs"), "2");
}

TEST_F(PreferencesStoreTest, DeleteKeyAndDeleteAllReachTheFile) {
  {
    PreferencesStore store(folder_.path());
    store.SetInt("coin", 5);
    store.SetInt("level", 2);
    store.SetString("name", "Bo");
    store.DeleteKey("coin");
    // Deleting a key that does not exist must leave the others alone.
    store.DeleteKey("never-written");
    EXPECT_FALSE(store.HasKey("coin"));
    EXPECT_EQ(store.GetInt("level"), 2);
  }
  {
    PreferencesStore store(folder_.path());
    EXPECT_FALSE(store.HasKey("coin"));
    EXPECT_EQ(store.GetString("name"), "Bo");
    store.DeleteAll();
  }
  PreferencesStore store(folder_.path());
  EXPECT_FALSE(store.HasKey("level"));
  EXPECT_FALSE(store.HasKey("name"));
  // Scalar gives "" when a query fails, so "0" also proves that the table itself is still there
  // after the erase.
  EXPECT_EQ(RawDb(folder_.file()).Scalar("select count(*) from prefs"), "0");
}

TEST_F(PreferencesStoreTest, EachCommittedWriteLogsOneLine) {
  PreferencesStore store(folder_.path());
  Debug::ClearCapture();
  store.SetInt("coin", 1250);
  // Holds a quote, a backslash and a newline. Each is escaped in the log, so one write stays on
  // one line.
  store.SetString("name", "say \"hi\"\\\n");
  store.DeleteKey("coin");
  store.DeleteAll();
  // The whole list is compared, so an extra line, a missing one or a changed order fails. Strings
  // are logged in quotes, integers bare.
  EXPECT_EQ(Debug::Captured(), (std::vector<std::string>{
                                   "prefs: stored coin=1250",
                                   "prefs: stored name=\"say \\\"hi\\\"\\\\\\n\"",
                                   "prefs: deleted coin",
                                   "prefs: deleted all",
                               }));
}

}  // namespace
}  // namespace sw::testing
