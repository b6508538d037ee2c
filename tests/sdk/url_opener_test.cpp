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
    // Stands in for xdg-mime: names an app for "market" and "https" addresses only.
    WriteFile(query_,
              "#!/bin/sh\ncase \"$3\" in x-scheme-handler/market|x-scheme-handler/https)"
              " echo store.desktop;; esac\n");
    chmod(query_.c_str(), 0755);
  }
  std::string Args() const {
    std::ifstream in(script_.string() + ".args");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  fs::path script_ = folder_.path() / "opener";
  fs::path query_ = folder_.path() / "handler-query";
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

TEST_F(UrlOpenerTest, TheDesktopIsAskedWhichSchemesHaveAnApp) {
  EXPECT_TRUE(SchemeHasHandler(query_.string(), "market://details?id=x"));
  EXPECT_TRUE(SchemeHasHandler(query_.string(), "https://example.com"));
  EXPECT_FALSE(SchemeHasHandler(query_.string(), "mailto:someone@example.com")) << "none named";
  EXPECT_FALSE(SchemeHasHandler(query_.string(), "--help")) << "not an address";
  EXPECT_FALSE(SchemeHasHandler((folder_.path() / "no-such-query").string(), "https://x"));
}

TEST_F(UrlOpenerTest, WithAnOpenerTheApplicationHandsTheAddressOn) {
  Application::UseUrlOpener(script_.string(), query_.string());
  EXPECT_TRUE(Application::OpenURL("market://details?id=com.quorvel.stackway"));
  EXPECT_FALSE(Application::OpenURL("-rf"));
  // The opener runs on its own; this only waits for it, it measures nothing.
  for (int i = 0; i < 1000 && !fs::exists(script_.string() + ".args"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(Args(), "market://details?id=com.quorvel.stackway\n");
  EXPECT_EQ(Application::OpenedUrls().size(), 1u);
  EXPECT_EQ(LogLinesWith("open url rejected: not an address: '-rf'").size(), 1u);
}

// Where no app takes the address (a store page on a desktop), nothing is started and the caller
// hears of it, so it can tell the player; headless there is no opener at all.
TEST_F(UrlOpenerTest, AnAddressNoAppTakesIsRecordedButNotHandedOn) {
  EXPECT_FALSE(Application::OpenURL("market://details?id=x")) << "no opener";
  Application::UseUrlOpener(script_.string(), query_.string());
  EXPECT_FALSE(Application::OpenURL("mailto:someone@example.com"));
  EXPECT_FALSE(fs::exists(script_.string() + ".args")) << "the opener was started";
  EXPECT_EQ(Application::OpenedUrls().size(), 2u);
}

}  // namespace
}  // namespace sw::testing
