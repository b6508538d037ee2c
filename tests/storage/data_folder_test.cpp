/*
 * Checks how the data folder is chosen and made ready: a path is resolved from the flag and the
 * environment, a variable set to nothing is reported as a fault, and the chosen folder is created
 * on disk. Environment cases run inside ScopedVariable, so the process gets its own values back
 * after each one. The failing case uses the storage fixture, because it reads captured log lines.
 */
#include "platform/storage/data_folder.h"

#include <optional>

#include "storage_fixture.h"
#include "support/scoped_variable.h"

namespace sw::testing {
namespace {

TEST(DataFolderTest, FlagThenVariableThenXdgThenHome) {
  struct Case {
    const char* flag;
    std::optional<std::string> variable, xdg;
    const char* expected;
  };
  // An empty flag or variable falls through to the next source. The XDG and home bases get a
  // "stackway" folder appended, while the flag and the variable are used as they stand. A relative
  // XDG value is passed over, yet a relative flag is kept.
  const Case cases[] = {
      {"/flag", "/var", "/xdg", "/flag"},
      {"", "/var", "/xdg", "/var"},
      {"", "", "/xdg", "/xdg/stackway"},
      {"", std::nullopt, "/xdg", "/xdg/stackway"},
      {"", std::nullopt, std::nullopt, "/home/player/.local/share/stackway"},
      {"", std::nullopt, "", "/home/player/.local/share/stackway"},
      {"", std::nullopt, "relative/xdg", "/home/player/.local/share/stackway"},
      {"relative/flag", std::nullopt, std::nullopt, "relative/flag"},
  };
  ScopedVariable home("HOME", "/home/player");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    ScopedVariable variable("STACKWAY_DATA_DIR", c.variable);
    ScopedVariable xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(DataFolder::Resolve(c.flag), fs::path(c.expected));
  }
}

TEST(DataFolderTest, AVariableSetButEmptyIsAFault) {
  struct Case {
    std::optional<std::string> variable;
    const char* fault;
  };
  // Resolve treats unset and empty alike; here only the empty one is a fault.
  const Case cases[] = {
      {std::nullopt, ""},
      {"/var", ""},
      {"", "STACKWAY_DATA_DIR is set but empty; name a folder or unset it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.variable.value_or("(unset)"));
    ScopedVariable variable("STACKWAY_DATA_DIR", c.variable);
    EXPECT_EQ(DataFolder::VariableFault(), c.fault);
  }
}

TEST(DataFolderTest, PrepareCreatesTheFolderWithItsParents) {
  TempFolder temp;
  fs::path wanted = temp.path() / "a" / "b";
  EXPECT_EQ(DataFolder::Prepare(wanted.string()), wanted);
  EXPECT_TRUE(fs::is_directory(wanted));
  EXPECT_EQ(DataFolder::Prepare(wanted.string()), wanted);  // existing folder is fine
}

using DataFolderLogTest = StorageTest;

TEST_F(DataFolderLogTest, FolderThatCannotBeCreatedIsLoggedAndReturned) {
  WriteBytes(folder_.path() / "file", "x");
  // A plain file stands where a parent folder is needed, so creation fails whatever the user's
  // permissions.
  fs::path wanted = folder_.path() / "file" / "data";
  EXPECT_EQ(DataFolder::Prepare(wanted.string()), wanted);
  EXPECT_TRUE(Debug::CapturedContains("data folder " + wanted.string() + " cannot be created"));
}

}  // namespace
}  // namespace sw::testing
