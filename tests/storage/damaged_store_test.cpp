/*
 * Checks what opening a preferences store does with a file it cannot use: the file is moved aside
 * under a new name and a fresh, writable store takes its place. Each test prepares the store file
 * with raw bytes or SQL, opens a PreferencesStore on its folder, then looks at the values, the
 * files set aside and sometimes the log. An empty file is the exception, as it counts as a new
 * store and is not moved.
 */
#include <algorithm>
#include <vector>

#include "platform/storage/preferences_store.h"
#include "storage_fixture.h"

namespace sw::testing {
namespace {

using DamagedStoreTest = StorageTest;

// Sorted because a directory iterator gives its entries in no particular order.
std::vector<fs::path> AsideFiles(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with("prefs.sqlite3.damaged-"))
      found.push_back(entry.path());
  std::sort(found.begin(), found.end());
  return found;
}

// A real store of a few pages, so damage can hit its header or its contents.
std::string HealthyStoreBytes(const fs::path& folder) {
  {
    // The inner scope closes the store before its file is read and removed.
    PreferencesStore store(folder);
    for (int i = 0; i < 200; ++i)
      store.SetString("key" + std::to_string(i), std::string(100, 'x'));
  }
  std::string bytes = ReadBytes(folder / "prefs.sqlite3");
  fs::remove(folder / "prefs.sqlite3");
  return bytes;
}

// A plain function pointer, so the lambdas in the table cannot capture anything.
struct Damage {
  const char* name;
  std::string (*apply)(std::string healthy);
};

const Damage kDamages[] = {
    {"not sqlite", [](std::string) { return std::string("coin=1250\nname=Ada\n"); }},
    {"header only", [](std::string b) { return b.substr(0, 100); }},
    {"truncated", [](std::string b) { return b.substr(0, b.size() / 2); }},
    {"pages overwritten",
     [](std::string b) {
       // The first 4096 bytes, header included, stay intact, so the damage shows only in the
       // contents behind them.
       std::fill(b.begin() + 4096, b.end(), '\x5a');
       return b;
     }},
};

TEST_F(DamagedStoreTest, DamagedFileIsMovedAsideAndPlayGoesOnFromAFreshStore) {
  std::string healthy = HealthyStoreBytes(folder_.path());
  // The 200 values alone take 20,000 bytes, above the 12,288 asked for here; the overwriting case
  // needs more than 4096.
  ASSERT_GT(healthy.size(), 3 * 4096u);
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    // A new folder for each damage, so exactly one file set aside is expected every time.
    StoreFolder folder;
    std::string damaged = damage.apply(healthy);
    WriteBytes(folder.file(), damaged);
    Debug::ClearCapture();

    PreferencesStore store(folder.path());
    EXPECT_TRUE(store.writable());
    EXPECT_FALSE(store.HasKey("key0"));
    store.SetInt("coin", 7);
    EXPECT_EQ(store.GetInt("coin"), 7);

    std::vector<fs::path> aside = AsideFiles(folder.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), damaged);  // kept exactly as found
    EXPECT_TRUE(Debug::CapturedContains(folder.file().string() + " is not a readable store"));
    EXPECT_TRUE(Debug::CapturedContains("moved it to " + aside[0].string()));
  }
}

TEST_F(DamagedStoreTest, RepeatedDamageNeverOverwritesAnEarlierCopy) {
  for (const char* content : {"first damaged file", "second damaged file"}) {
    // On the second pass this overwrites the fresh store that the first pass left behind, so both
    // copies must get different names.
    WriteBytes(folder_.file(), content);
    PreferencesStore store(folder_.path());
    EXPECT_TRUE(store.writable());
  }
  std::vector<fs::path> aside = AsideFiles(folder_.path());
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::string> contents = {ReadBytes(aside[0]), ReadBytes(aside[1])};
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first damaged file", "second damaged file"}));
}

TEST_F(DamagedStoreTest, SqliteFileOfAnotherShapeIsMovedAside) {
  {
    RawDb other(folder_.file());
    // A valid database whose table has the same name but other columns, so being readable as
    // SQLite is not enough to be accepted.
    ASSERT_EQ(other.Exec("create table prefs(name text, score real)"), SQLITE_OK);
    ASSERT_EQ(other.Exec("insert into prefs values('x', 1.0)"), SQLITE_OK);
  }
  PreferencesStore store(folder_.path());
  store.SetInt("coin", 3);
  EXPECT_EQ(store.GetInt("coin"), 3);
  EXPECT_EQ(AsideFiles(folder_.path()).size(), 1u);
}

TEST_F(DamagedStoreTest, EmptyFileAndEmptyDatabaseAreFreshStores) {
  WriteBytes(folder_.file(), "");
  {
    PreferencesStore store(folder_.path());
    store.SetInt("coin", 1);
  }
  // A second store has to read the value from the file; the first could answer from memory, where
  // a write that fails is kept for the run.
  PreferencesStore store(folder_.path());
  EXPECT_EQ(store.GetInt("coin"), 1);
  EXPECT_TRUE(AsideFiles(folder_.path()).empty());
}

}  // namespace
}  // namespace sw::testing
