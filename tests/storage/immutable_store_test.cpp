// The store file and its companions made immutable (chattr +i) while a store has them open:
// writes fail and stay in memory, and the store closes without folding its log into files that
// refuse it (SQLite writing into the immutable index it has mapped faults the process).
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>

#include "platform/storage/preferences_store.h"
#include "storage_fixture.h"

namespace sw::testing {
namespace {

using ImmutableStoreTest = StorageTest;

const char* const kFiles[] = {"prefs.sqlite3", "prefs.sqlite3-wal", "prefs.sqlite3-shm"};

// Sets or clears the immutable flag; false where the file system or our rights do not allow it.
bool SetImmutable(const fs::path& file, bool on) {
  int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
  done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  close(fd);
  return done;
}

TEST_F(ImmutableStoreTest, FilesMadeImmutableUnderTheStoreEndTheRunCleanlyAndLoseNothing) {
  {
    WriteBytes(folder_.path() / "probe", "x");
    bool can = SetImmutable(folder_.path() / "probe", true);
    SetImmutable(folder_.path() / "probe", false);
    if (!can) GTEST_SKIP() << "this file system or user cannot make files immutable";
  }
  // Exit codes: 0 clean; 3 a write was acknowledged; 4 the watch said nothing; else the signal.
  int code = InChild([&] {
    Debug::SetEcho(false);
    {
      PreferencesStore store(folder_.path());
      store.SetInt("coin", 100);
      store.SetString("name", "Ada");
      for (const char* name : kFiles)
        if (!SetImmutable(folder_.path() / name, true)) _exit(5);
      Debug::ClearCapture();
      store.SetInt("coin", 200);
      if (Debug::CapturedContains("prefs: stored")) _exit(3);
      store.Watch();
      if (!Debug::CapturedContains("prefs.sqlite3 takes no writes")) _exit(4);
      if (store.GetInt("coin") != 200 || store.GetString("name") != "Ada") _exit(6);
    }  // the close, where the fold used to fault
    _exit(0);
  });
  for (const char* name : kFiles)
    SetImmutable(folder_.path() / name, false);
  ASSERT_EQ(code, 0);

  PreferencesStore store(folder_.path());
  EXPECT_EQ(store.GetInt("coin"), 100);
  EXPECT_EQ(store.GetString("name"), "Ada");
}

}  // namespace
}  // namespace sw::testing
