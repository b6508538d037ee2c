// One copy of the game per data folder: a store in another process finds the folder taken, opens
// nothing there and touches none of its files; within one process the folder is shared; the lock
// goes with the last holder, or with the process that held it when it dies.
#include <signal.h>

#include "platform/storage/folder_lock.h"
#include "platform/storage/preferences_store.h"
#include "storage_fixture.h"

namespace sw::testing {
namespace {

using FolderLockTest = StorageTest;

// A child process holding the folder until it is killed.
class OtherCopy {
 public:
  explicit OtherCopy(const fs::path& folder) {
    int ready[2];
    if (pipe(ready) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      Debug::SetEcho(false);
      Expected<FolderLock> lock = FolderLock::Take(folder);
      char took = lock && lock->held() ? 1 : 0;
      (void)write(ready[1], &took, 1);
      pause();
      _exit(0);
    }
    close(ready[1]);
    char took = 0;
    holds_ = read(ready[0], &took, 1) == 1 && took == 1;
    close(ready[0]);
  }
  ~OtherCopy() { Kill(); }
  OtherCopy(const OtherCopy&) = delete;
  OtherCopy& operator=(const OtherCopy&) = delete;

  pid_t pid() const { return pid_; }
  bool holds() const { return holds_; }
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  bool holds_ = false;
};

// Whether a new process can take the folder.
bool AnotherProcessCanTake(const fs::path& folder) {
  return InChild([&] { _exit(FolderLock::Take(folder) ? 0 : 1); }) == 0;
}

TEST_F(FolderLockTest, AFolderAnotherCopyHoldsIsRefusedNamingItAndLeftAlone) {
  {
    PreferencesStore store(folder_.path());
    store.SetInt("coin", 1250);
  }
  // A log left beside no store: this copy would set it aside and recover it, were it allowed.
  WriteBytes(folder_.path() / "prefs.sqlite3-wal", "the other copy's log");
  OtherCopy other(folder_.path());
  ASSERT_TRUE(other.holds());

  Expected<FolderLock> lock = FolderLock::Take(folder_.path());
  ASSERT_FALSE(lock);
  EXPECT_EQ(lock.error().message,
            "the data folder " + folder_.path().string() +
                " is in use by another copy of the game (process " + std::to_string(other.pid()) +
                "); close that copy, or start this one with another --data-dir");

  Debug::ClearCapture();
  PreferencesStore store(folder_.path());
  EXPECT_FALSE(store.writable());
  EXPECT_TRUE(Debug::CapturedContains("error: prefs: " + lock.error().message));
  store.SetInt("coin", 1);
  EXPECT_TRUE(Debug::CapturedContains("error: prefs: could not store coin: the data folder"));
  EXPECT_EQ(store.GetInt("coin"), 1);  // in memory
  EXPECT_EQ(ReadBytes(folder_.path() / "prefs.sqlite3-wal"), "the other copy's log");
  RawDb file(folder_.file());
  EXPECT_EQ(file.Scalar("select value from prefs where key = 'coin'"), "1250");
}

TEST_F(FolderLockTest, TheLockGoesWithTheLastHolderOrWithAProcessThatDies) {
  {
    PreferencesStore game(folder_.path());
    PreferencesStore tool(folder_.path());  // the same process reads its own store
    EXPECT_TRUE(game.writable());
    EXPECT_TRUE(tool.writable());
    game.SetInt("coin", 5);
    EXPECT_EQ(tool.GetInt("coin"), 5);
    EXPECT_FALSE(AnotherProcessCanTake(folder_.path()));
  }
  EXPECT_TRUE(AnotherProcessCanTake(folder_.path()));

  OtherCopy other(folder_.path());
  ASSERT_TRUE(other.holds());
  EXPECT_FALSE(FolderLock::Take(folder_.path()));
  other.Kill();
  Expected<FolderLock> lock = FolderLock::Take(folder_.path());
  ASSERT_TRUE(lock);
  EXPECT_TRUE(lock->held());
  EXPECT_EQ(ReadBytes(folder_.path() / FolderLock::kFileName), std::to_string(getpid()) + "\n");
}

TEST_F(FolderLockTest, AFolderWhereNoLockFileCanBeMadeHoldsNothingAndRefusesNothing) {
  WriteBytes(folder_.path() / "plain-file", "x");
  Expected<FolderLock> lock = FolderLock::Take(folder_.path() / "plain-file" / "data");
  ASSERT_TRUE(lock);
  EXPECT_FALSE(lock->held());
}

}  // namespace
}  // namespace sw::testing
