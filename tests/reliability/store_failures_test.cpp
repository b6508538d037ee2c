// The progress store and the analytics file going wrong under a running game: a damaged store
// is moved aside and play starts afresh; a store deleted or replaced while the game runs is
// written anew at its path, so the next start finds the progress; a folder that takes no writes
// (unusable, or full) logs each failed write with its key and reason and plays on the values in
// memory; analytics that cannot run or write say so once and drop their events.
#include <signal.h>
#include <sys/resource.h>

#include <fstream>
#include <functional>

#include "game/cars/car.h"
#include "game/cars/cars_context.h"
#include "game/progress/progress.h"
#include "game/ui/menu_state.h"
#include "game_fixture.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_manager.h"
#include "platform/sdk/analytics.h"
#include "platform/sdk/worker.h"
#include "platform/storage/preferences_store.h"
#include "support/expected_assertions.h"

namespace stackway {
namespace {

namespace fs = std::filesystem;

class StoreFailuresTest : public testing::GameTest {
 protected:
  // The main menu, then five seconds of level 0 with the player's car on it.
  void PlaysALevel() {
    Play("MainMenu", 30);
    Play("0", 300);
    EXPECT_EQ(sw::SceneManager::activeSceneName(), "0");
    EXPECT_NE(sw::SceneService<CarsContext>().player.get(), nullptr);
  }
  // Play pressed twice, each a "Level1Start" event.
  void StartsLevelsFromTheMenu() {
    for (int i = 0; i < 2; ++i) {
      MenuState::Current().valueLevel = -1;
      Play("MainMenu", 30);
      ASSERT_NE(MainMenu(), nullptr);
      MainMenu()->PlayLastLevel();
      engine().RunFrames(60);
      EXPECT_EQ(sw::SceneManager::activeSceneName(), "0");
    }
  }
};

TEST_F(StoreFailuresTest, ADamagedStoreIsMovedAsideAndPlayStartsAfresh) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> damage;
  };
  const Case cases[] = {
      {"not SQLite", [](const fs::path& f) { std::ofstream(f) << "coin=99999\nlevel=12\n"; }},
      {"truncated",
       [](const fs::path& f) {
         {
           sw::PreferencesStore store(f.parent_path());
           for (int i = 0; i < 200; ++i)
             store.SetString("car" + std::to_string(i), "x");
         }
         fs::remove(fs::path(f) += "-wal");
         fs::resize_file(f, fs::file_size(f) / 3);
       }},
      {"header damaged",
       [](const fs::path& f) {
         { sw::PreferencesStore(f.parent_path()).SetInt("coin", 500); }
         std::fstream(f, std::ios::in | std::ios::out | std::ios::binary) << "NOT A DATABASE!!";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game_.reset();
    fs::remove_all(data());
    fs::create_directories(data());
    c.damage(data() / "prefs.sqlite3");
    sw::Debug::ClearCapture();
    StartGame();
    PlaysALevel();

    EXPECT_EQ(CountLogged("is not a readable store"), 1);
    int aside = 0;
    for (const auto& e : fs::directory_iterator(data()))
      aside += e.path().filename().string().starts_with("prefs.sqlite3.damaged-");
    EXPECT_EQ(aside, 1);
    EXPECT_EQ(Progress::CoinCount(), 250);  // a fresh install's coins, granted by the menu
    EXPECT_EQ(sw::PreferencesStore(data()).GetInt("firstOpen"), 1);
  }
}

TEST_F(StoreFailuresTest, AStoreDeletedOrReplacedUnderTheRunningGameKeepsTheProgress) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> change;
  };
  const Case cases[] = {
      {"deleted", [](const fs::path& f) { fs::remove(f); }},
      {"another store renamed over",
       [](const fs::path& f) {
         fs::path other = f.parent_path().parent_path() / "other";
         fs::create_directories(other);
         sw::PreferencesStore(other).SetInt("coin", 99999);
         fs::rename(other / "prefs.sqlite3", f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game_.reset();
    fs::remove_all(data());
    fs::create_directories(data());
    StartGame();
    Play("MainMenu", 30);  // the first-opening bonus is stored
    Progress::CoinCount(1000);
    c.change(data() / "prefs.sqlite3");
    sw::Debug::ClearCapture();
    Progress::LastLevel(3);
    Play("MainMenu", 30);
    EXPECT_EQ(CountLogged("while the game had it open"), 1);
    EXPECT_EQ(CountLogged("error"), 0);

    game_.reset();
    sw::Debug::ClearCapture();
    StartGame();
    Play("MainMenu", 30);
    EXPECT_FALSE(Progress::IsFirstOpening());
    EXPECT_EQ(Progress::CoinCount(), 1000);
    EXPECT_EQ(Progress::LastLevel(), 3);
    EXPECT_EQ(CountLogged("warning"), 0);
  }
}

TEST_F(StoreFailuresTest, AFolderThatTakesNoWritesPlaysOnTheValuesInMemory) {
  fs::remove_all(data());
  std::ofstream(data()) << "a file where the data folder should be";
  StartGame();
  PlaysALevel();
  EXPECT_GE(CountLogged("error: prefs: could not store coin: "), 1);
  EXPECT_GE(CountLogged("error: prefs: could not store firstOpen: "), 1);
  EXPECT_EQ(CountLogged("prefs: stored"), 0);
  EXPECT_EQ(Progress::CoinCount(), 250);
  EXPECT_FALSE(Progress::IsFirstOpening());  // the bonus was granted, in memory
}

TEST_F(StoreFailuresTest, AFullDiskFailsEachWriteWithItsKeyAndPlayGoesOn) {
  StartGame();
  ASSERT_TRUE(Succeeded(engine().LoadSceneNow("MainMenu")));
  engine().RunFrames(10);
  // No file may grow from here on, as on a full disk.
  signal(SIGXFSZ, SIG_IGN);
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  rlimit full = before;
  full.rlim_cur = 0;
  setrlimit(RLIMIT_FSIZE, &full);
  sw::Debug::ClearCapture();
  for (int i = 0; i < 50; ++i)
    Progress::CoinCount(1000 + i);
  Progress::PlayerName("Ada");
  ASSERT_TRUE(Succeeded(engine().LoadSceneNow("0")));
  engine().RunFrames(120);
  setrlimit(RLIMIT_FSIZE, &before);

  EXPECT_GE(CountLogged("error: prefs: could not store coin: "), 1);
  EXPECT_EQ(CountLogged("error: prefs: could not store name: "), 1);
  EXPECT_EQ(Progress::CoinCount(), 1049);
  EXPECT_EQ(Progress::PlayerName(), "Ada");
  EXPECT_NE(sw::SceneService<CarsContext>().player.get(), nullptr);

  // The disk takes writes again: the next one writes what failed with it.
  Progress::LastLevel(2);
  game_.reset();
  sw::PreferencesStore store(data());
  EXPECT_EQ(store.GetInt("coin"), 1049);
  EXPECT_EQ(store.GetString("name"), "Ada");
  EXPECT_EQ(store.GetInt("level"), 2);
}

TEST_F(StoreFailuresTest, DamageBetweenWritesIsNoticedWhilePlayGoesOn) {
  StartGame();
  Play("MainMenu", 30);
  Progress::CoinCount(1000);
  std::filesystem::resize_file(data() / "prefs.sqlite3", 0);
  sw::Debug::ClearCapture();
  // The menu writes nothing: what notices is the watch, within a fraction of a second.
  EXPECT_TRUE(engine().RunUntil(
      [] { return CountLogged("was written over by another program while the game") > 0; },
      10000000));
  EXPECT_EQ(CountLogged("prefs: stored"), 0);
  EXPECT_EQ(sw::PreferencesStore(data()).GetInt("coin"), 1000);
}

TEST_F(StoreFailuresTest, AnalyticsThatCannotRunOrWriteSayItOnceAndPlayGoesOn) {
  // The events file cannot be made: a folder stands where it should be.
  fs::create_directories(data() / "analytics.jsonl");
  StartGame();
  StartsLevelsFromTheMenu();
  EXPECT_EQ(CountLogged("analytics: cannot write"), 1);

  game_.reset();
  fs::remove_all(data() / "analytics.jsonl");
  sw::Debug::ClearCapture();
  StartGame();
  sw::analytics::SetDependencyStatus(sw::analytics::DependencyStatus::Missing);
  Play("MainMenu", 30);            // the menu starts the dependency check
  sw::analytics::Worker::Drain();  // and its answer comes before the first event
  StartsLevelsFromTheMenu();
  sw::analytics::Worker::Drain();
  EXPECT_EQ(CountLogged("analytics: dependencies unavailable (Missing)"), 1);
  EXPECT_FALSE(fs::exists(data() / "analytics.jsonl"));
}

}  // namespace
}  // namespace stackway
