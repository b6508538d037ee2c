// The store file damaged from outside while a store has it open (deleted, truncated in place,
// written over, another file renamed over it), then the process killed: when the watch saw the
// damage first, the next start finds every value in a new file; when the kill came first, the
// next start recovers the newest values from the write-ahead log left beside the damage.
#include <functional>

#include "platform/storage/preferences_store.h"
#include "storage_fixture.h"

namespace sw::testing {
namespace {

using OutsideDamageTest = StorageTest;

// A store of this schema elsewhere, holding one value of its own.
fs::path OtherStore(const StoreFolder& other) {
  RawDb db(other.file());
  db.Exec(
      "create table prefs(key text primary key not null, value not null); "
      "insert into prefs values('coin', 99999)");
  return other.file();
}

struct Damage {
  const char* what;
  std::function<void(const fs::path& file)> apply;
  const char* logged;  // what the watch says it found; nullptr: the file may still read whole
};

const Damage kDamages[] = {
    {"deleted", [](const fs::path& f) { fs::remove(f); }, " was deleted or moved away"},
    {"truncated in place", [](const fs::path& f) { fs::resize_file(f, 0); },
     " was written over by another program"},
    // What the log does not hold is gone, unless the log holds every page the store reaches:
    // then the file stays, as whole as it was.
    {"cut short in place", [](const fs::path& f) { fs::resize_file(f, 4096); }, nullptr},
    {"garbage written over it in place",
     [](const fs::path& f) { WriteBytes(f, std::string(10000, '\x5a')); },
     " was written over by another program"},
    {"another store copied over it in place",
     [](const fs::path& f) {
       StoreFolder other;
       WriteBytes(f, ReadBytes(OtherStore(other)) + std::string(4096, '\0'));
     },
     nullptr},
    {"garbage renamed over it",
     [](const fs::path& f) {
       WriteBytes(fs::path(f) += ".new", "not a store");
       fs::rename(fs::path(f) += ".new", f);
     },
     " was replaced by another file"},
    {"another store renamed over it",
     [](const fs::path& f) {
       StoreFolder other;
       fs::rename(OtherStore(other), f);
     },
     " was replaced by another file"},
};

// Values stored in a child, part of them folded into the store file and the newest only in its
// log (coin 100 in the file, 200 in the log, which then holds no page 1), the damage done, then
// optionally a watch, and the child killed.
int StoreDamageAndDie(const fs::path& folder, const Damage& damage, bool watch) {
  return InChild([&] {
    Debug::SetEcho(false);
    PreferencesStore store(folder);
    store.SetInt("coin", 100);
    store.SetString("name", "Ada");
    store.SetInt("level", 4);
    RawDb(folder / "prefs.sqlite3").Exec("pragma wal_checkpoint(truncate)");
    store.SetInt("coin", 200);
    store.SetInt("car7", 1);
    store.DeleteKey("level");
    damage.apply(folder / "prefs.sqlite3");
    if (watch) {
      Debug::ClearCapture();
      store.Watch();
      bool rewritten = Debug::CapturedContains("wrote its 3 stored values to a new file there");
      if (damage.logged && !(Debug::CapturedContains(damage.logged) && rewritten)) _exit(3);
    }
    _exit(0);  // as killed: the store does not close
  });
}

void ExpectTheNewestValues(PreferencesStore& store) {
  EXPECT_EQ(store.GetInt("coin"), 200);
  EXPECT_EQ(store.GetString("name"), "Ada");
  EXPECT_EQ(store.GetInt("car7"), 1);
  EXPECT_FALSE(store.HasKey("level"));
}

TEST_F(OutsideDamageTest, TheWatchWritesEveryValueAnewSoAKillLosesNothing) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.what);
    StoreFolder folder;
    ASSERT_EQ(StoreDamageAndDie(folder.path(), damage, true), 0);
    Debug::ClearCapture();
    PreferencesStore store(folder.path());
    ExpectTheNewestValues(store);
    // The new file is whole: nothing to move aside or recover.
    EXPECT_FALSE(Debug::CapturedContains("warning"));
    EXPECT_FALSE(Debug::CapturedContains("error"));
  }
}

TEST_F(OutsideDamageTest, AKillBeforeTheWatchLeavesTheNewestValuesInTheLogAndTheStartRecoversThem) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.what);
    StoreFolder folder;
    ASSERT_EQ(StoreDamageAndDie(folder.path(), damage, false), 0);
    Debug::ClearCapture();
    PreferencesStore store(folder.path());
    ExpectTheNewestValues(store);
    EXPECT_TRUE(store.writable());
  }
}

TEST_F(OutsideDamageTest, AWatchThatFindsNothingChangedDoesNothing) {
  PreferencesStore store(folder_.path());
  store.SetInt("coin", 100);
  RawDb reader(folder_.file());
  EXPECT_EQ(reader.Scalar("select value from prefs where key = 'coin'"), "100");
  Debug::ClearCapture();
  for (int i = 0; i < 3; ++i)
    store.Watch();
  EXPECT_TRUE(Debug::Captured().empty());
  store.SetInt("coin", 101);
  store.Watch();
  EXPECT_EQ(Debug::Captured(), std::vector<std::string>{"prefs: stored coin=101"});
}

}  // namespace
}  // namespace sw::testing
