// The store file taken away or swapped while the store has it open: the next write (or the
// close) notices, says so once, and the values go on in a new file at the path, so the next
// start finds them. A WAL left behind without its store is kept aside, with a word, and what it
// holds goes into the fresh store.
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/storage/preferences_store.h"
#include "storage_fixture.h"

namespace sw::testing {
namespace {

using MovedStoreTest = StorageTest;

int CountCaptured(std::string_view fragment) {
  auto lines = Debug::Captured();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
    return l.find(fragment) != std::string::npos;
  }));
}

std::vector<fs::path> FilesStarting(const fs::path& folder, const std::string& prefix) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
  std::sort(found.begin(), found.end());
  return found;
}

void Remove(const fs::path& file) {
  ASSERT_TRUE(fs::remove(file)) << file;
}

// A store of its own beside the folder, renamed over the store file as `mv` would.
void RenameOver(const fs::path& folder, const std::string& content) {
  StoreFolder other;
  if (content.empty()) {
    PreferencesStore(other.path()).SetInt("coin", 1);
  } else {
    WriteBytes(other.file(), content);
  }
  fs::rename(other.file(), folder / "prefs.sqlite3");
}

TEST_F(MovedStoreTest, TheNextWriteCarriesEveryValueToANewFileAtThePath) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& folder)> change;
    const char* logged;
  };
  const Case cases[] = {
      {"deleted", [](const fs::path& f) { Remove(f / "prefs.sqlite3"); }, " was deleted"},
      {"deleted with its companions",
       [](const fs::path& f) {
         for (const char* name : {"prefs.sqlite3", "prefs.sqlite3-wal", "prefs.sqlite3-shm"})
           Remove(f / name);
       },
       " was deleted"},
      {"the whole folder deleted", [](const fs::path& f) { fs::remove_all(f); }, " was deleted"},
      {"renamed away",
       [](const fs::path& f) { fs::rename(f / "prefs.sqlite3", f / "backup.sqlite3"); },
       " was deleted"},
      {"another store renamed over", [](const fs::path& f) { RenameOver(f, ""); },
       " was replaced by another file"},
      {"another file renamed over", [](const fs::path& f) { RenameOver(f, "not a store"); },
       " was replaced by another file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoreFolder folder;
    {
      PreferencesStore store(folder.path());
      store.SetInt("coin", 1250);
      store.SetString("name", "Ada");
      store.SetInt("level", 4);
      c.change(folder.path());
      Debug::ClearCapture();
      store.SetInt("coin", 1300);
      store.DeleteKey("level");
      store.SetInt("color", 2);
      EXPECT_EQ(store.GetInt("coin"), 1300);
      EXPECT_EQ(CountCaptured(c.logged), 1);
      EXPECT_TRUE(Debug::CapturedContains("wrote its 3 stored values to a new file there"));
      EXPECT_TRUE(Debug::CapturedContains("prefs: stored coin=1300"));
    }
    Debug::ClearCapture();
    PreferencesStore again(folder.path());
    EXPECT_EQ(again.GetInt("coin"), 1300);
    EXPECT_EQ(again.GetString("name"), "Ada");
    EXPECT_FALSE(again.HasKey("level"));
    EXPECT_EQ(again.GetInt("color"), 2);
    EXPECT_FALSE(Debug::CapturedContains("warning"));
    EXPECT_FALSE(Debug::CapturedContains("error"));
  }
}

TEST_F(MovedStoreTest, NothingOfTheOtherFilesIsLost) {
  // A file renamed over the store is kept aside exactly as it came.
  {
    PreferencesStore store(folder_.path());
    store.SetInt("coin", 1250);
    RenameOver(folder_.path(), "not a store");
    store.SetInt("coin", 1300);
    std::vector<fs::path> aside = FilesStarting(folder_.path(), "prefs.sqlite3.replaced-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), "not a store");
    EXPECT_TRUE(Debug::CapturedContains("the other file is now " + aside[0].string()));
  }
  // A store renamed away is whole without the WAL it left at the old path.
  StoreFolder folder;
  {
    PreferencesStore store(folder.path());
    store.SetInt("coin", 1250);
    store.SetString("name", "Ada");
    fs::rename(folder.file(), folder.path() / "backup.sqlite3");
    store.SetInt("coin", 1300);
  }
  for (const char* companion : {"-wal", "-shm"})
    EXPECT_FALSE(fs::exists(folder.path() / (std::string("backup.sqlite3") + companion)));
  RawDb backup(folder.path() / "backup.sqlite3");
  EXPECT_EQ(backup.Scalar("select value from prefs where key = 'coin'"), "1250");
  EXPECT_EQ(backup.Scalar("select value from prefs where key = 'name'"), "Ada");
}

TEST_F(MovedStoreTest, ADeletionAfterTheLastWriteIsCaughtAtClose) {
  {
    PreferencesStore store(folder_.path());
    store.SetInt("coin", 1250);
    Remove(folder_.file());
    EXPECT_EQ(store.GetInt("coin"), 1250);  // reads still come from the open file
  }
  EXPECT_TRUE(Debug::CapturedContains(folder_.file().string() + " was deleted"));
  EXPECT_EQ(PreferencesStore(folder_.path()).GetInt("coin"), 1250);
}

TEST_F(MovedStoreTest, WhenNoNewFileCanBeMadeWritesFailAndPlayGoesOnFromMemory) {
  PreferencesStore store(folder_.path());
  store.SetInt("coin", 1250);
  // A plain file where the folder was: nothing can be created at the path.
  fs::remove_all(folder_.path());
  WriteBytes(folder_.path(), "x");
  Debug::ClearCapture();
  for (int coin = 1300; coin < 1305; ++coin)
    store.SetInt("coin", coin);
  EXPECT_EQ(CountCaptured(" was deleted or moved away while the game had it open and no new file "
                          "can be made there"),
            1);
  // Nothing is acknowledged that the next start would not find: each write fails, in memory.
  EXPECT_EQ(CountCaptured("error: prefs: could not store coin: the store file is gone"), 5);
  EXPECT_EQ(CountCaptured("prefs: stored"), 0);
  EXPECT_FALSE(store.writable());
  EXPECT_EQ(store.GetInt("coin"), 1304);
  fs::remove(folder_.path());
  fs::create_directories(folder_.path());
}

TEST_F(MovedStoreTest, AWalLeftWithoutItsStoreIsKeptAsideAndWhatItHoldsRecovered) {
  {
    // What a game killed after its store was deleted leaves: the WAL and its index.
    RawDb game(folder_.file());
    ASSERT_EQ(game.Exec("pragma journal_mode=wal; create table prefs(key text primary key not "
                        "null, value not null); insert into prefs values('coin', 1250)"),
              SQLITE_OK);
    Remove(folder_.file());
  }
  fs::path wal = folder_.path() / "prefs.sqlite3-wal";
  std::string walBytes = ReadBytes(wal);
  ASSERT_FALSE(walBytes.empty());

  PreferencesStore store(folder_.path());
  EXPECT_TRUE(store.writable());
  EXPECT_EQ(store.GetInt("coin"), 1250);
  std::vector<fs::path> aside = FilesStarting(folder_.path(), "prefs.sqlite3.orphaned-");
  ASSERT_EQ(aside.size(), 2u);  // the WAL and its index
  EXPECT_EQ(aside[1].filename().string().substr(aside[1].filename().string().size() - 4), "-wal");
  EXPECT_EQ(ReadBytes(aside[1]), walBytes);
  EXPECT_EQ(CountCaptured(wal.string() + " has no store file beside it"), 1);
  EXPECT_TRUE(Debug::CapturedContains("moved it to " + aside[1].string()));
  EXPECT_TRUE(Debug::CapturedContains("recovered 1 stored values from " + aside[1].string()));
}

}  // namespace
}  // namespace sw::testing
