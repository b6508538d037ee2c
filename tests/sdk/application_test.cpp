/*
 * Checks the application's services on a machine without a device: its identity from app.json,
 * opening addresses, the quit request and vibration. Requests are recorded so the tests can read
 * them back, and a platform can add its own handler for addresses or vibration. Bad input is
 * dropped before it reaches the record or the handler. sdk::Start brings back the initial state,
 * handlers included, so the tests call it midway to stand for a new run.
 */
#include "platform/sdk/application.h"

#include <gtest/gtest.h>

#include "platform/sdk/vibration.h"
#include "sdk_fixture.h"

namespace sw::testing {
namespace {

using ApplicationTest = SdkTest;

TEST_F(ApplicationTest, ThePackageIdentifierAndPlatformAreSettings) {
  EXPECT_EQ(Application::identifier(), "com.quorvel.stackway");
  EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
  // Only the identifier is overridden, so the platform must still come from the content file.
  WriteFile(folder_.path() / "app.json", R"({"identifier": "com.example.other"})");
  Application::Start(ContentDir(), folder_.path());
  EXPECT_EQ(Application::identifier(), "com.example.other");
  EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
}

TEST_F(ApplicationTest, ABadOverrideIsNamedAndIgnored) {
  // An empty value, an unknown platform and an unknown field: each is logged once against the file
  // and leaves both settings as shipped.
  const char* cases[] = {R"({"identifier": ""})", R"({"platform": "Windows"})", R"({"name": "x"})"};
  for (const char* document : cases) {
    SCOPED_TRACE(document);
    Debug::ClearCapture();
    WriteFile(folder_.path() / "app.json", document);
    Application::Start(ContentDir(), folder_.path());
    EXPECT_EQ(LogLinesWith((folder_.path() / "app.json").string()).size(), 1u);
    EXPECT_EQ(Application::identifier(), "com.quorvel.stackway");
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
  }
}

TEST_F(ApplicationTest, OpeningAnAddressIsRecordedHeadless) {
  Application::OpenURL("market://details?id=com.quorvel.stackway");
  // An empty address is rejected with a log line and leaves no trace in OpenedUrls.
  Application::OpenURL("");
  EXPECT_EQ(Application::OpenedUrls(),
            std::vector<std::string>{"market://details?id=com.quorvel.stackway"});
  EXPECT_EQ(LogLinesWith("open url rejected: not an address").size(), 1u);
}

TEST_F(ApplicationTest, ThePlatformsOwnOpenerGetsAddressesAndSaysWhetherItOpenedThem) {
  std::vector<std::string> given;
  bool opens = true;
  Application::UseUrlOpener("/nonexistent/opener");  // the platform's own comes first
  Application::OpenUrlsWith([&](const std::string& url) {
    given.push_back(url);
    return opens;
  });
  EXPECT_TRUE(Application::OpenURL("market://details?id=com.quorvel.stackway"));
  opens = false;
  EXPECT_FALSE(Application::OpenURL("https://example.com/"));
  // Text with no scheme is refused before the opener sees it, so only two addresses appear in
  // given. A leading dash could otherwise be read as an option by an opener program.
  EXPECT_FALSE(Application::OpenURL("-rf"));
  sdk::Start({ContentDir(), folder_.path()});
  EXPECT_FALSE(Application::OpenURL("https://example.com/again")) << "a fresh start has none";
  EXPECT_EQ(given, (std::vector<std::string>{"market://details?id=com.quorvel.stackway",
                                             "https://example.com/"}));
  // Trying to run the nonexistent program would have been logged, so none of the calls fell back
  // to it, not even after the fresh start.
  EXPECT_EQ(LogLinesWith("cannot start").size(), 0u);
}

TEST_F(ApplicationTest, QuitIsARequestTheFrameLoopReads) {
  EXPECT_FALSE(Application::quitRequested());
  // Quit only sets a flag and returns; the process goes on until the loop acts on it.
  Application::Quit();
  EXPECT_TRUE(Application::quitRequested());
  sdk::Start({ContentDir(), folder_.path()});
  EXPECT_FALSE(Application::quitRequested());
}

TEST_F(ApplicationTest, VibrationsAreRecordedHeadless) {
  Vibration::Vibrate(100);
  // A length of 0 asks for no vibration and is not recorded.
  Vibration::Vibrate(0);
  Vibration::Vibrate(250);
  EXPECT_EQ(Vibration::Recorded(), (std::vector<int>{100, 250}));
  sdk::Start({ContentDir(), folder_.path()});
  EXPECT_TRUE(Vibration::Recorded().empty());
}

TEST_F(ApplicationTest, ADevicesVibratorGetsEachRequestUntilAFreshStart) {
  std::vector<int> felt;
  Vibration::UseDevice([&](int milliseconds) { felt.push_back(milliseconds); });
  Vibration::Vibrate(100);
  Vibration::Vibrate(-5);
  Vibration::Vibrate(40);
  sdk::Start({ContentDir(), folder_.path()});
  Vibration::Vibrate(100);
  EXPECT_EQ(felt, (std::vector<int>{100, 40}));
  // The fresh start cleared the 100 and 40 from before, so this 100 is the one made after it,
  // recorded without a device.
  EXPECT_EQ(Vibration::Recorded(), std::vector<int>{100}) << "still recorded";
}

}  // namespace
}  // namespace sw::testing
