// The commit copy: called after every committed write with the store file, which then already
// holds the write; a copy that fails makes the write fail as a refused one does.
#include <string>
#include <vector>

#include "platform/storage/preferences_store.h"
#include "storage_fixture.h"

namespace sw::testing {
namespace {

using CommitCopyTest = StorageTest;

TEST_F(CommitCopyTest, EachCommittedWriteIsCopiedWithTheFileAlreadyHoldingIt) {
  PreferencesStore store(folder_.path());
  std::vector<std::string> seen;  // the coin value in the file at each copy
  store.CopyEachCommit([&](const std::filesystem::path& file, std::string&) {
    EXPECT_EQ(file, folder_.file());
    PreferencesStore reader(folder_.path());
    seen.push_back(reader.HasKey("coin") ? std::to_string(reader.GetInt("coin")) : "none");
    return true;
  });
  store.SetInt("coin", 10);
  store.SetString("name", "Ada");
  store.SetInt("coin", 20);
  store.DeleteKey("coin");
  store.SetInt("coin", 5);
  store.DeleteAll();
  EXPECT_EQ(seen, (std::vector<std::string>{"10", "10", "20", "none", "5", "none"}));
}

TEST_F(CommitCopyTest, AWriteThatCannotBeCopiedIsNotAcknowledgedButStaysReadable) {
  PreferencesStore store(folder_.path());
  bool copies = true;
  store.CopyEachCommit([&](const std::filesystem::path&, std::string& reason) {
    reason = "the browser's storage is full";
    return copies;
  });
  store.SetInt("coin", 100);
  copies = false;
  Debug::ClearCapture();
  store.SetInt("coin", 200);
  store.SetString("name", "Ada");
  std::vector<std::string> lines = Debug::Captured();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            "error: prefs: could not store coin: the browser's storage is full; kept in memory "
            "for this run");
  EXPECT_TRUE(lines[1].starts_with("error: prefs: could not store name: ")) << lines[1];
  EXPECT_EQ(store.GetInt("coin"), 200);
  EXPECT_EQ(store.GetString("name"), "Ada");

  copies = true;
  Debug::ClearCapture();
  store.DeleteAll();
  EXPECT_EQ(Debug::Captured(), std::vector<std::string>{"prefs: deleted all"});
  EXPECT_FALSE(store.HasKey("coin"));
}

}  // namespace
}  // namespace sw::testing
