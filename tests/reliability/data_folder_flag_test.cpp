// The command line naming the data folder: an empty --data-dir or STACKWAY_DATA_DIR would quietly
// put the run's progress in the player's own folder, so the game refuses it, naming which.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app_process.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"

namespace stackway {
namespace {

using testing::AppProcess;
using testing::ReadFile;

TEST(DataFolderFlagTest, AnEmptyFolderNameIsRefusedNamingTheFlagOrVariable) {
  sw::testing::TempFolder dir;
  std::string given = (dir.path() / "given").string();
  struct Case {
    std::vector<std::string> flag;
    std::optional<std::string> variable;
    int code;
    std::string logged;
  };
  const Case cases[] = {
      {{"--data-dir", ""},
       std::nullopt,
       2,
       "stackway: --data-dir expects a folder, got an empty value"},
      {{"--data-dir", ""}, "/elsewhere", 2, "stackway: --data-dir expects a folder"},
      {{}, "", 2, "stackway: STACKWAY_DATA_DIR is set but empty; name a folder or unset it"},
      {{"--data-dir", given}, "", 0, "prefs: opened " + given + "/prefs.sqlite3"},
  };
  // Where the player's own folder would be: nothing may land there.
  sw::testing::ScopedVariable home("HOME", (dir.path() / "home").string());
  sw::testing::ScopedVariable xdg("XDG_DATA_HOME", std::nullopt);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    sw::testing::ScopedVariable variable("STACKWAY_DATA_DIR", c.variable);
    std::vector<std::string> args{"--headless", "--frames", "1"};
    args.insert(args.end(), c.flag.begin(), c.flag.end());
    AppProcess game(args, dir.path() / "out", dir.path() / "err");
    ASSERT_TRUE(game.started());
    EXPECT_EQ(game.Wait(), c.code);
    std::string err = ReadFile(dir.path() / "err");
    EXPECT_NE(err.find(c.logged), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "home"));
  }
}

}  // namespace
}  // namespace stackway
