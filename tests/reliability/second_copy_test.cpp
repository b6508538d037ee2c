// A second copy of the game started on a data folder that a running copy has open: it exits 2
// at once, naming the folder and the process that has it, and touches nothing there; the first
// copy plays on, and once it is gone the folder starts normally again.
#include <gtest/gtest.h>

#include <string>

#include "app_process.h"
#include "platform/storage/folder_lock.h"
#include "support/temp_folder.h"

namespace stackway {
namespace {

using testing::AppProcess;
using testing::ReadFile;
using testing::WaitForLog;

TEST(SecondCopyTest, ASecondCopyOnAFolderInUseExitsTwoNamingItAndLeavesItAlone) {
  sw::testing::TempFolder dir;
  std::string data = (dir.path() / "data").string();
  auto run = [&](const std::string& levels, const std::string& seed, const std::string& name) {
    return std::make_unique<AppProcess>(
        std::vector<std::string>{"--headless", "--autoplay", "--levels", levels, "--seed", seed,
                                 "--data-dir", data},
        dir.path() / (name + ".out"), dir.path() / (name + ".err"));
  };
  auto first = run("10000", "3", "first");
  ASSERT_TRUE(WaitForLog(dir.path() / "first.err", "prefs: stored"));

  auto second = run("1", "7", "second");
  EXPECT_EQ(second->Wait(), 2);
  std::string pid = ReadFile(dir.path() / "data" / sw::FolderLock::kFileName);
  ASSERT_FALSE(pid.empty());
  pid.pop_back();  // the newline
  EXPECT_EQ(ReadFile(dir.path() / "second.err"),
            "stackway: the data folder " + data +
                " is in use by another copy of the game (process " + pid +
                "); close that copy, or start this one with another --data-dir\n");
  EXPECT_EQ(ReadFile(dir.path() / "second.out"), "");

  EXPECT_TRUE(first->Kill());  // it was still playing

  auto third = run("1", "7", "third");
  EXPECT_EQ(third->Wait(), 0);
  EXPECT_NE(ReadFile(dir.path() / "third.err").find("prefs: stored"), std::string::npos);
}

}  // namespace
}  // namespace stackway
