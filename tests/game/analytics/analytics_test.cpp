/*
 * Checks the names built for level events, the events handed to the analytics service, and the
 * dependency check behind the startup component. Each test gets its own fixture, which starts
 * analytics in a temporary folder and empties the captured log before the body runs. Events are
 * read back by name and log lines through the capture, while the check runs as a task that has to
 * be drained or waited for before its result is looked at.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "game/analytics/analytics_startup.h"
#include "game/analytics/firebase_log_sender.h"
#include "game/analytics/types.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/sdk/analytics.h"
#include "platform/sdk/worker.h"
#include "support/temp_folder.h"

namespace stackway::test {
namespace {

using sw::analytics::DependencyStatus;
using ::testing::ElementsAre;

class AnalyticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sw::Debug::SetEcho(false);
    sw::analytics::Start(folder_.path());
    // Cleared after Start, so lines logged during startup can't count in a test's log checks.
    sw::Debug::ClearCapture();
  }

  static std::vector<std::string> Sent() {
    std::vector<std::string> names;
    for (const auto& e : sw::analytics::LoggedEvents())
      names.push_back(e.name);
    return names;
  }

 private:
  sw::testing::TempFolder folder_{"stackway-analytics"};
};

TEST_F(AnalyticsTest, LevelEventsCountLevelsFromOne) {
  // The index is zero-based and the printed number is one higher: 7 gives Level8.
  EXPECT_EQ(FirebaseLogSender::LevelEvent(0, "Start"), "Level1Start");
  EXPECT_EQ(FirebaseLogSender::LevelEvent(0, "Restart"), "Level1Restart");
  EXPECT_EQ(FirebaseLogSender::LevelEvent(7, "Completed"), "Level8Completed");
  EXPECT_EQ(FirebaseLogSender::LevelEvent(7, "Failed"), "Level8Failed");
  EXPECT_EQ(FirebaseLogSender::LevelEvent(19, "Start"), "Level20Start");
}

TEST_F(AnalyticsTest, EventsReachTheServiceByNameOnly) {
  FirebaseLogSender::LogSend("Level1Start");
  FirebaseLogSender::LogSend("Garage");
  FirebaseLogSender::LogSend("Garage");
  // ElementsAre fixes both order and count, so the repeated Garage has to arrive twice.
  EXPECT_THAT(Sent(), ElementsAre("Level1Start", "Garage", "Garage"));
}

TEST_F(AnalyticsTest, TheComponentChecksWhenItStartsAndLogsAnAvailableService) {
  sw::EngineOptions o;
  sw::Engine engine(o);
  RegisterAnalyticsTypes();
  sw::GameObject::Create("Firebase")->AddComponent<AnalyticsStartup>();
  // Drained before the first frame, so a check queued by merely adding the component would already
  // show in the log.
  sw::analytics::Worker::Drain();
  EXPECT_TRUE(sw::Debug::Captured().empty()) << "nothing before the component starts";
  engine.Frame();
  sw::analytics::Worker::Drain();
  EXPECT_THAT(sw::Debug::Captured(), ElementsAre("All Firebase services are available"));
}

TEST_F(AnalyticsTest, AFailedCheckEndsInAnUnobservedErrorAndEventsStillGoOut) {
  sw::analytics::SetDependencyStatus(DependencyStatus::Missing);
  sw::analytics::Task<void> check = AnalyticsStartup::StartAnalytics();
  // Wait returns even though the task fails; the error stays in the task until it is rethrown
  // below.
  check.Wait();
  ASSERT_TRUE(check.IsFaulted());
  try {
    std::rethrow_exception(check.Exception());
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Could not resolve all Firebase dependencies: Missing");
  }
  EXPECT_FALSE(sw::Debug::CapturedContains("All Firebase services are available"));
  EXPECT_FALSE(sw::Debug::CapturedContains("Could not resolve")) << "nobody logs the error";

  FirebaseLogSender::LogSend("Level1Failed");
  EXPECT_THAT(Sent(), ElementsAre("Level1Failed")) << "handed to the service all the same";
}

}  // namespace
}  // namespace stackway::test
