/*
 * Checks the static Preferences facade, which passes calls to one store shared by the whole
 * process. Open puts that store on a folder, and without it values stay in memory only. Because
 * the state outlives a test, the fixture closes it after each one.
 */
#include "platform/storage/preferences.h"

#include "platform/storage/preferences_store.h"
#include "storage_fixture.h"

namespace sw::testing {
namespace {

class PreferencesTest : public StorageTest {
 protected:
  // Close comes first, while folder_ still exists: members are destroyed only after TearDown. The
  // next test then starts with no store open, which the in-memory test below relies on.
  void TearDown() override {
    Preferences::Close();
    StorageTest::TearDown();
  }
};

TEST_F(PreferencesTest, FacadeWorksOnTheOpenedFolder) {
  Preferences::Open(folder_.path());
  Preferences::SetInt("coin", 40);
  Preferences::SetString("name", "Bo");
  Preferences::Open(folder_.path());  // reopening reads what was written
  EXPECT_EQ(Preferences::GetInt("coin"), 40);
  EXPECT_EQ(Preferences::GetString("name"), "Bo");
  EXPECT_TRUE(Preferences::HasKey("coin"));
  Preferences::DeleteKey("coin");
  EXPECT_FALSE(Preferences::HasKey("coin"));
  Preferences::DeleteAll();
  EXPECT_FALSE(Preferences::HasKey("name"));
  EXPECT_EQ(Preferences::Store().path(), folder_.file());
}

TEST_F(PreferencesTest, BeforeOpenValuesLiveInMemoryAndSayTheyWereNotSaved) {
  Preferences::SetInt("coin", 5);
  EXPECT_EQ(Preferences::GetInt("coin"), 5);
  EXPECT_FALSE(Preferences::Store().writable());
  EXPECT_TRUE(Debug::CapturedContains("could not store coin: no store file is open"));
}

}  // namespace
}  // namespace sw::testing
