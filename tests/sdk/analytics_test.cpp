/*
 * Checks the analytics log along two paths: the dependency check, whose tasks and continuations
 * run on a worker thread, and LogEvent, which writes each event as one JSON line. A line goes to
 * analytics.jsonl in the data folder, or to a sink given through KeepLinesIn. Whichever is used,
 * LoggedEvents also remembers each event and whether it was stored, so the tests can tell a
 * dropped event from one never logged. sdk::Start clears that memory and the sink but leaves the
 * file alone.
 */
#include "platform/sdk/analytics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "sdk_fixture.h"

namespace sw::testing {
namespace {

using analytics::DependencyStatus;

class AnalyticsTest : public SdkTest {
 protected:
  fs::path File() const { return folder_.path() / "analytics.jsonl"; }
  std::vector<std::string> FileLines() const {
    std::ifstream in(File());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
      lines.push_back(line);
    return lines;
  }
  // Whole seconds, to match the "t" field, so an event logged within the same second equals both
  // bounds.
  static int64_t UnixNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
  }
};

TEST_F(AnalyticsTest, TheDependencyCheckCompletesOnAWorkerThread) {
  std::thread::id checkedOn;
  auto check = analytics::CheckAndFixDependenciesAsync();
  auto continued = check.ContinueWith([&](const analytics::Task<DependencyStatus>& t) {
    checkedOn = std::this_thread::get_id();
    return t.Result();
  });
  // Result waits for the continuation, which makes it sound to read checkedOn afterwards; the
  // lambda writes it from the other thread.
  EXPECT_EQ(continued.Result(), DependencyStatus::Available);
  EXPECT_NE(checkedOn, std::this_thread::get_id());
  // A default thread id belongs to no thread, so this shows that the continuation did run and set
  // it.
  EXPECT_NE(checkedOn, std::thread::id());
}

TEST_F(AnalyticsTest, AContinuationThatThrowsFaultsOnlyTheNextLink) {
  analytics::SetDependencyStatus(DependencyStatus::Missing);
  bool secondRan = false;
  auto first = analytics::CheckAndFixDependenciesAsync().ContinueWith(
      [](const analytics::Task<DependencyStatus>& t) {
        if (t.Result() != DependencyStatus::Available)
          throw std::logic_error("Could not resolve: " + std::string(StatusName(t.Result())));
      });
  // This lambda never asks its argument for the result, so the stored exception is not thrown
  // again and the second task ends normally.
  auto second = first.ContinueWith([&](const analytics::Task<void>&) { secondRan = true; });
  // Waiting on the second task is enough for both, as it can only run once the first has finished.
  second.Wait();
  EXPECT_TRUE(secondRan);
  EXPECT_TRUE(first.IsFaulted());
  EXPECT_FALSE(second.IsFaulted());
  EXPECT_THROW(first.Result(), std::logic_error);
}

TEST_F(AnalyticsTest, AContinuationAddedAfterCompletionStillRunsOnTheWorker) {
  auto check = analytics::CheckAndFixDependenciesAsync();
  // The check is already complete when the continuation is added, the case in which it could
  // easily run on the calling thread instead.
  check.Wait();
  auto late = check.ContinueWith(
      [](const analytics::Task<DependencyStatus>&) { return std::this_thread::get_id(); });
  EXPECT_NE(late.Result(), std::this_thread::get_id());
}

TEST_F(AnalyticsTest, EveryEventIsOneJsonLineInTheDataFolder) {
  int64_t before = UnixNow();
  analytics::LogEvent("Level1Start");
  analytics::LogEvent("Garage");
  // A quote, a line break and a byte that is not valid UTF-8. The first two must be escaped to
  // keep the event on one line, and the last must be replaced, since the parser below rejects
  // invalid UTF-8.
  analytics::LogEvent("we\"ird\n\xff");
  int64_t after = UnixNow();
  auto lines = FileLines();
  ASSERT_EQ(lines.size(), 3u);
  // Compared as raw text, because parsing would hide a change in key order or spacing.
  EXPECT_EQ(lines[0].rfind("{\"t\": ", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find(", \"event\": \"Level1Start\"}"), std::string::npos) << lines[0];
  std::vector<std::string> names;
  for (const auto& line : lines) {
    auto j = nlohmann::json::parse(line);
    EXPECT_GE(j["t"].get<int64_t>(), before);
    EXPECT_LE(j["t"].get<int64_t>(), after);
    names.push_back(j["event"]);
  }
  EXPECT_EQ(names[1], "Garage");
  // The first seven characters are those before the invalid byte; what takes its place is left
  // open.
  EXPECT_EQ(names[2].substr(0, 7), "we\"ird\n");
  auto kept = analytics::LoggedEvents();
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0].name, "Level1Start");
  EXPECT_TRUE(kept[0].stored);
}

TEST_F(AnalyticsTest, AnUnwritableFileIsLoggedOnceAndEventsAreDropped) {
  // Opening a folder for writing fails, whatever rights the user running the test has.
  fs::create_directory(File());  // a folder where the file should be
  analytics::LogEvent("Level1Start");
  analytics::LogEvent("Level1Completed");
  EXPECT_EQ(LogLinesWith("analytics: cannot write").size(), 1u);
  auto kept = analytics::LoggedEvents();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_FALSE(kept[0].stored);
  EXPECT_FALSE(kept[1].stored);
}

TEST_F(AnalyticsTest, AnUnavailableServiceIsLoggedOnceAndDropsLaterEvents) {
  analytics::LogEvent("Level1Start");  // before the check: stored
  analytics::SetDependencyStatus(DependencyStatus::UpdateRequired);
  analytics::CheckAndFixDependenciesAsync().Wait();
  // The second check finds the same status and must not log it again.
  analytics::CheckAndFixDependenciesAsync().Wait();
  analytics::LogEvent("Level1Failed");
  EXPECT_EQ(LogLinesWith("analytics: dependencies unavailable (UpdateRequired)").size(), 1u);
  // Only the event from before the check reached the file; the later one is remembered but not
  // stored.
  EXPECT_EQ(FileLines().size(), 1u);
  auto kept = analytics::LoggedEvents();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[1].name, "Level1Failed");
  EXPECT_FALSE(kept[1].stored);
}

TEST_F(AnalyticsTest, APlatformsLogTakesTheLinesInsteadOfTheFileUntilAFreshStart) {
  std::vector<std::string> kept;
  bool refuses = false;
  // The sink returns whether it kept the line and, when it did not, fills in the reason that goes
  // into the log.
  analytics::KeepLinesIn([&](const std::string& line, std::string& reason) {
    if (refuses)
      reason = "storage full";
    else
      kept.push_back(line);
    return !refuses;
  });
  analytics::LogEvent("Level1Start");
  refuses = true;
  analytics::LogEvent("Level1Failed");
  // A second refusal for the same reason adds no log line, but its event is still marked as not
  // stored.
  analytics::LogEvent("Level1Restart");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(nlohmann::json::parse(kept[0])["event"], "Level1Start");
  EXPECT_EQ(kept[0].find('\n'), std::string::npos) << "one line, without its end";
  EXPECT_FALSE(fs::exists(File()));
  EXPECT_EQ(LogLinesWith("analytics: the log refused a line (storage full)").size(), 1u);
  auto events = analytics::LoggedEvents();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_TRUE(events[0].stored);
  EXPECT_FALSE(events[1].stored);
  EXPECT_FALSE(events[2].stored);
  sdk::Start({ContentDir(), folder_.path()});
  analytics::LogEvent("Garage");
  // The file holds just this one line, since the earlier events went to the sink and are not
  // written afterwards.
  EXPECT_EQ(FileLines().size(), 1u);
  EXPECT_EQ(kept.size(), 1u);
}

TEST_F(AnalyticsTest, AFreshStartForgetsTheEventsButKeepsTheFile) {
  analytics::LogEvent("Garage");
  sdk::Start({ContentDir(), folder_.path()});
  EXPECT_TRUE(analytics::LoggedEvents().empty());
  analytics::LogEvent("Garage");
  // The file is appended to across starts, so it holds one line from before and one from after.
  EXPECT_EQ(FileLines().size(), 2u);
}

}  // namespace
}  // namespace sw::testing
