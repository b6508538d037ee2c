#include "platform/sdk/url_opener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

#include "platform/sdk/application.h"
#include "sdk_fixture.h"

namespace sw::testing {
namespace {

class UrlOpenerTest : public SdkTest {
 protected:
  void SetUp() override {
    SdkTest::SetUp();
    // Stands in for xdg-open: writes each argument it got on a line of its own.
    WriteFile(script_,
              "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.tmp\"\n"
              "mv \"$0.tmp\" \"$0.args\"\n");
    chmod(script_.c_str(), 0755);
  }
  std::string Args() const {
    std::ifstream in(script_.string() + ".args");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  fs::path script_ = folder_.path() / "opener";
};

TEST_F(UrlOpenerTest, OnlyAddressesWithASchemeAndNoControlCharactersAreOpenable) {
  struct Case {
    const char* url;
    bool openable;
  };
  const Case cases[] = {
      {"market://details?id=com.quorvel.stackway", true},
      {"https://example.com/a b;$(x)", true},
      {"x-app+1.2:thing", true},
      {"", false},
      {"--help", false},
      {"-x:y", false},
      {":nothing", false},
      {"no scheme", false},
      {"1http://example.com", false},
      {"ht tp://example.com", false},
      {"https://example.com/\nsecond", false},
      {"https://example.com/\x7f", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
}

TEST_F(UrlOpenerTest, TheAddressIsOneArgumentAndNoShellReadsIt) {
  std::string url = "https://example.com/a b;touch pwned;$(touch pwned2)`touch pwned3`";
  pid_t child = SpawnUrlOpener(script_.string(), url);
  ASSERT_GT(child, 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(Args(), url + "\n");
  for (const char* file : {"pwned", "pwned2", "pwned3"})
    EXPECT_FALSE(fs::exists(file)) << file;
}

TEST_F(UrlOpenerTest, AMissingProgramOrABadAddressStartsNothing) {
  EXPECT_EQ(SpawnUrlOpener((folder_.path() / "no-such-opener").string(), "https://x"), -1);
  EXPECT_EQ(LogLinesWith("cannot start").size(), 1u);
  EXPECT_EQ(SpawnUrlOpener(script_.string(), "--version"), -1);
  EXPECT_FALSE(fs::exists(script_.string() + ".args"));
}

TEST_F(UrlOpenerTest, WithAnOpenerTheApplicationHandsTheAddressOn) {
  Application::UseUrlOpener(script_.string());
  Application::OpenURL("market://details?id=com.quorvel.stackway");
  Application::OpenURL("-rf");
  // The opener runs on its own; this only waits for it, it measures nothing.
  for (int i = 0; i < 1000 && !fs::exists(script_.string() + ".args"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(Args(), "market://details?id=com.quorvel.stackway\n");
  EXPECT_EQ(Application::OpenedUrls().size(), 1u);
  EXPECT_EQ(LogLinesWith("open url rejected: not an address: '-rf'").size(), 1u);
}

}  // namespace
}  // namespace sw::testing
