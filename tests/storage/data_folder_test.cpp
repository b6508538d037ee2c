#include "platform/storage/data_folder.h"

#include <cstdlib>
#include <optional>

#include "storage_fixture.h"

namespace sw::testing {
namespace {

// Sets (or unsets) an environment variable for one scope and restores it after.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~ScopedVariable() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolderTest, FlagThenVariableThenXdgThenHome) {
  struct Case {
    const char* flag;
    std::optional<std::string> variable, xdg;
    const char* expected;
  };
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
  fs::path wanted = folder_.path() / "file" / "data";
  EXPECT_EQ(DataFolder::Prepare(wanted.string()), wanted);
  EXPECT_TRUE(Debug::CapturedContains("data folder " + wanted.string() + " cannot be created"));
}

}  // namespace
}  // namespace sw::testing
